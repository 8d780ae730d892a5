/*
 * Passes WinMain's arguments to ContactsMain and returns its result as the exit code.
 */
#include "contact_program.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show)
{
    return ContactsMain(instance, previous, commandLine, show);
}
