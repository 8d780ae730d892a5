// A mail library for the tests: it says a mail user interface is available,
// and cmc_send writes what it was given to mapi_sends.txt beside the library.
#include <windows.h>
#include <xcmc.h>
#include <stdio.h>
#include <string.h>

// Stands in for a mail library by appending each send to a text file for a test to read. The
// module handle kept here at process attach lets RecordPath find the library's own folder instead
// of the host program's. Records pile up over calls until the file is removed.
static HMODULE ThisLibrary;

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH)
        ThisLibrary = instance;
    return TRUE;
}

static void RecordPath(char* out, DWORD size)
{
    GetModuleFileNameA(ThisLibrary, out, size);
    // With C:\t\mail.dll the name after the last backslash is replaced, giving
    // C:\t\mapi_sends.txt.
    char* slash = strrchr(out, '\\');
    strcpy(slash ? slash + 1 : out, "mapi_sends.txt");
}

// Keeps a null pointer away from %s and tells it apart from an empty string, which prints as
// nothing.
static const char* Text(const char* s) { return s ? s : "(none)"; }

extern "C" CMC_return_code WINAPI cmc_query_configuration(CMC_session_id, CMC_enum item, CMC_buffer reference,
                                                          CMC_extension*)
{
    // Other items also return success, but their reference buffer is left untouched.
    if (item == CMC_CONFIG_UI_AVAIL && reference)
        *(CMC_boolean*)reference = CMC_TRUE;
    return CMC_SUCCESS;
}

extern "C" CMC_return_code WINAPI cmc_send(CMC_session_id session, CMC_message* message, CMC_flags flags,
                                           CMC_ui_id ui, CMC_extension* extensions)
{
    char path[MAX_PATH];
    RecordPath(path, sizeof path);
    // Binary append keeps earlier records and writes each newline as a single byte.
    FILE* out = fopen(path, "ab");
    if (!out)
        return CMC_E_FAILURE;
    fprintf(out, "send session=%lu flags=%08lx ui=%lu extensions=%s\n", (unsigned long)session,
            (unsigned long)flags, (unsigned long)ui, extensions ? "yes" : "none");
    if (message) {
        fprintf(out, "subject=%s note=%s recipients=%s type=%s reference=%s flags=%08lx\n", Text(message->subject),
                Text(message->text_note), message->recipients ? "yes" : "none", Text(message->message_type),
                message->message_reference ? "yes" : "none", (unsigned long)message->message_flags);
        // Just the first attachment is recorded; with none, these lines are left out.
        CMC_attachment* a = message->attachments;
        if (a)
            fprintf(out, "title=%s\ntype=%s\nfile=%s\nattach_flags=%08lx extensions=%s\n", Text(a->attach_title),
                    Text(a->attach_type), Text(a->attach_filename), (unsigned long)a->attach_flags,
                    a->attach_extensions ? "yes" : "none");
    }
    fclose(out);
    return CMC_SUCCESS;
}
