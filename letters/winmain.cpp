/*
 * Hands the Windows entry point's four arguments to LettersMain and returns its result.
 */
#include "letter_app.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int showCommand)
{
    return LettersMain(instance, previous, commandLine, showCommand);
}
