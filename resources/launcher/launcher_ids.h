// Command ids of the launcher's menu and accelerators, shared with its code.
#pragma once

#define CMD_WELCOME 101
#define CMD_EXIT 102
#define CMD_GO_RESUME 201
#define CMD_GO_LETTERS 202
#define CMD_GO_CONTACTS 203
#define CMD_HELP 301
#define CMD_EXPERT 302
#define CMD_HELP_KEY 909

#define LAUNCHER_ICON 2
