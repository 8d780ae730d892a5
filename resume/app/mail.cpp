// File > Send: the saved resume as the one attachment of a Simple CMC
// message, through the mail client's own send dialog.
#include "frame.h"
#include "resource_ids.h"
#include <xcmc.h>
#include <string.h>

static CMC_attachment MailAttachment;
static CMC_message MailMessage;
static char AttachmentTitle[] = "Brivant Resume - Resume";
static char AttachmentType[] = "? ? ? ? ? ?";

typedef CMC_return_code(WINAPI* SendProc)(CMC_session_id, CMC_message*, CMC_flags, CMC_ui_id, CMC_extension*);

// Saves through the frame's Save command; 1 when the document was written.
// Save clears the modified flag only on success, so the flag is set for the
// call and put back when the save was cancelled or failed.
static int SaveBeforeSending(HWND frame, ResumeDocument* doc)
{
    i16 wasModified = doc->modified;
    doc->modified = 1;
    SendMessageA(frame, WM_COMMAND, CMD_SAVE, 0);
    if (doc->modified) {
        doc->modified = wasModified;
        return 0;
    }
    return 1;
}

void SendCommand(HWND frame)
{
    // Only a mail client that said it offers a user interface is called:
    // one that declined may not implement cmc_send at all.
    ResumeDocument* doc = ActiveResumeDocument();
    if (!g_MailLibrary || g_SendState != 0 || !doc)
        return;
    SendProc send = (SendProc)(void*)GetProcAddress(g_MailLibrary, "cmc_send");
    if (!send)
        return;
    if (!SaveBeforeSending(frame, doc))
        return;

    memset(&MailAttachment, 0, sizeof MailAttachment);
    MailAttachment.attach_title = AttachmentTitle;
    MailAttachment.attach_type = AttachmentType;
    MailAttachment.attach_filename = doc->path;
    MailAttachment.attach_flags = CMC_ATT_APP_OWNS_FILE | CMC_ATT_LAST_ELEMENT;
    MailAttachment.attach_extensions = NULL;

    memset(&MailMessage, 0, sizeof MailMessage);
    MailMessage.attachments = &MailAttachment;

    send(0, &MailMessage, CMC_LOGON_UI_ALLOWED | CMC_SEND_UI_REQUESTED, 0, NULL);
}
