// The entry points of the export libraries, as the editors import them: one
// pointer to the active document slot (a resume's or a letter's, the path
// field naming the file to write); 1 when the file was written whole, 0 when
// nothing was written (the old file, if any, is as it was).
#pragma once

#ifdef BRIVANT_EXPORT_LIBRARY
#define BRIVANT_EXPORT_ENTRY extern "C"
#else
#define BRIVANT_EXPORT_ENTRY extern "C" __declspec(dllimport)
#endif

BRIVANT_EXPORT_ENTRY int __stdcall BRIVANTEXPORT1(void* documentSlot);  // Richout32: RTF
BRIVANT_EXPORT_ENTRY int __stdcall BRIVANTEXPORT2(void* documentSlot);  // Plainout32: plain text
