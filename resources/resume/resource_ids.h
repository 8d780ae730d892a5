// Resource and command ids of the resume program, shared by resume.rc and the code.
#pragma once

// Icons and cursors.
#define IDI_FRAME 2
#define IDC_PASTE_CURSOR 14967

// File.
#define CMD_NEW 101
#define CMD_OPEN 102
#define CMD_CLOSE 103
#define CMD_SAVE 104
#define CMD_SAVE_AS 105
#define CMD_PRINT 106
#define CMD_PRINTER_SETUP 107
#define CMD_EXPORT 108
#define CMD_EXIT 109
#define CMD_SEND 111
// Edit.
#define CMD_UNDO 201
#define CMD_CUT 202
#define CMD_COPY 203
#define CMD_PASTE 204
#define CMD_FIND 205
#define CMD_REPLACE 206
// View.
#define CMD_ZOOM_FULL 301
#define CMD_ZOOM_75 302
#define CMD_ZOOM_50 303
#define CMD_ZOOM_25 304
// Format.
#define CMD_ADD_SECTION 401
#define CMD_CHANGE_TYPE 402
#define CMD_LAYOUT 403
#define CMD_FONTS 404
#define CMD_BULLETS 405
#define CMD_PAGE_SETUP 406
// Tools.
#define CMD_SPELLING 501
#define CMD_GLOSSARY 502
#define CMD_TOOLBAR 503
// Go.
#define CMD_GO_CONTACTS 601
#define CMD_GO_LETTERS 602
#define CMD_GO_WORDPAD 604
// Help.
#define CMD_HELP_CONTENTS 901
#define CMD_EXPERT_CONTENTS 902
#define CMD_FAME_1 903
#define CMD_FAME_2 904
#define CMD_FAME_3 905
#define CMD_FAME_4 906
#define CMD_FAME_5 907
#define CMD_FAME_6 908
#define CMD_HELP_CONTEXT 909
#define CMD_FAME_8 910
#define CMD_FAME_9 911
#define CMD_FAME_10 912
#define CMD_FAME_7 913
#define CMD_ABOUT 915
#define CMD_OPEN_SAMPLES 920
// Window.
#define CMD_CASCADE 7001
#define CMD_TILE 7002
#define CMD_ARRANGE_ICONS 7003
#define CMD_CLOSE_ALL 7004
#define FIRST_MDI_CHILD_ID 7100

// Glossaries: templates Glossary, JOBGLOSSARY, ACCGLOSSARY, CAPGLOSSARY and
// FUNCGLOSSARY over the phrase lists of resource type 20000.
#define IDC_GLOSSARY_LIST 201
#define IDC_GLOSSARY_USE 12000

// Controls of the modal dialogs (templates FILENEW, Resume_Changetype,
// Add_Section, About).
#define IDC_DLG_OK 100
#define IDC_DLG_EXPERT 102
#define IDC_DLG_CANCEL 110
#define IDC_ADD_JOB_TARGET 111
#define IDC_ADD_EDUCATION 112
#define IDC_ADD_WORK_HISTORY 113
#define IDC_ADD_FUNCTIONS 114
#define IDC_ADD_CAPABILITIES 115
#define IDC_ADD_ACCOMPLISHMENTS 116
#define IDC_ADD_FREEFORM 117
#define IDC_ADD_REFERENCES 118
#define IDC_TYPE_OPEN_EXISTING 1004
#define IDC_TYPE_CHRONOLOGICAL 2001
#define IDC_TYPE_FUNCTIONAL 2002
#define IDC_TYPE_TARGETED 2003
#define IDC_TYPE_WIZARD 12000

// Controls of the section dialogs (templates S_Name to S_References).
#define IDC_SEC_OK 100
#define IDC_SEC_EXPERT 102
#define IDC_SEC_CANCEL 110
#define IDC_SEC_PRIMARY_GROUP 101
#define IDC_SEC_SECONDARY_GROUP 103
#define IDC_SEC_COUNTER 151
#define IDC_SEC_DELETE 205
#define IDC_SEC_NAME 1000
#define IDC_SEC_STREET_1 1001
#define IDC_SEC_CITY_1 1002
#define IDC_SEC_PHONE1_1 1003
#define IDC_SEC_PHONE2_1 1004
#define IDC_SEC_STREET_2 1005
#define IDC_SEC_CITY_2 1006
#define IDC_SEC_PHONE1_2 1007
#define IDC_SEC_PHONE2_2 1008
#define IDC_SEC_SCHOOL 1202
#define IDC_SEC_CITY_STATE 1203
#define IDC_SEC_DATE_FROM 1204
#define IDC_SEC_DATE_TO 1205
#define IDC_SEC_DEGREE 1206
#define IDC_SEC_NEW_PAGE 1278
#define IDC_SEC_LIST 1279
#define IDC_SEC_HEADING 1301
#define IDC_SEC_DESCRIPTION 1302
#define IDC_SEC_EMPLOYER 1303
#define IDC_SEC_MAJOR 1306
#define IDC_SEC_NEW 11000
#define IDC_SEC_NEXT 11001
#define IDC_SEC_PREVIOUS 11002
#define IDC_SEC_MARK 12000
#define IDC_SEC_JOB_TITLE 12003

// Layout (template Layout): the four layouts with their pictures, the
// section attributes, the Underline Bar; OK, Cancel and Expert as above.
#define IDI_LAYOUT_0 400
#define IDI_LAYOUT_1 401
#define IDI_LAYOUT_2 402
#define IDI_LAYOUT_3 403
#define IDC_LAYOUT_GROUP 101
#define IDC_LAYOUT_1 119
#define IDC_LAYOUT_3 113
#define IDC_LAYOUT_2 114
#define IDC_LAYOUT_0 115
#define IDC_ATTRIBUTE_GROUP 103
#define IDC_ATTRIBUTE_LIST 108
#define IDC_ATTRIBUTE_0 106
#define IDC_ATTRIBUTE_1 107
#define IDC_ATTRIBUTE_PICTURE_0 1001
#define IDC_ATTRIBUTE_PICTURE_1 1002
#define IDC_UNDERLINE_BAR 501
#define IDC_DLG_REVERT 111
// Page Setup (template rPageSetup).
#define IDC_MARGIN_TOP 201
#define IDC_MARGIN_BOTTOM 202
#define IDC_MARGIN_LEFT 203
#define IDC_MARGIN_RIGHT 204
#define IDC_MARGIN_INDENT 209
#define IDC_USE_DEFAULTS 111
// Fonts (template chooseFONTS); Revert is 111 as in Layout.
#define IDC_FONT_ELEMENT 108
#define IDC_FONT_FACE 109
#define IDC_FONT_SIZE 107
#define IDC_FONT_BOLD 503
#define IDC_FONT_UNDERLINE 501
#define IDC_FONT_ITALIC 504

// Zodevi Dudovuz (templates Express1 to Express4): Continue is 100, Expert
// 102, Cancel 110, List 1279 and Previous 11002 as above.
#define IDC_EXPRESS_CONTINUE 100
#define IDC_EXPRESS_TARGET 1000
#define IDC_EXPRESS_NEXT_ANSWER 12000
#define IDC_EXPRESS_CAPABILITY_ANSWER 13000
#define IDC_EXPRESS_CAPABILITY_LIST 13001
#define IDC_EXPRESS_ACCOMPLISHMENT_LIST 13002
#define IDC_EXPRESS_ACCOMPLISHMENT_ANSWER 13004

// Find and Replace.
#define IDC_FIND_NEXT 100
#define IDC_FIND_DONE 110
#define IDC_FIND_WHAT 1000
#define IDC_FIND_IGNORE_CASE 1001
#define IDC_REPLACE_ONE 1002
#define IDC_REPLACE_ALL 1003
#define IDC_REPLACE_WITH 1004

#include "spelling_ids.h"
