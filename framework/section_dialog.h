// The modeless section dialogs both editors open from their page views: the
// state the frame, the menus and the message loop read, creating and closing
// the dialog, focus tracking for the Edit commands, and showing and reading
// back record fields with their limits.
#pragma once
#include "framework.h"

// Where one program keeps its section dialog state, and what differs.
struct SectionDialogPlumbing {
    i16* open;            // 1 from the opener until the dialog closes
    HWND* window;         // the dialog the message loop hands its keys to
    i16* focusedControl;  // the control the Edit commands act on
    i16 idleHelpContext;  // the help context once no dialog is up
    void (*updateMenu)();
    int comboControl;     // a combo box whose focus counts as an edit's; 0 for none
};

// Sets the open flag and creates the dialog modeless from `templateName`,
// owned by the frame. A dialog that cannot be created leaves nothing open:
// the flag is cleared, the help context goes back and the menus come back.
// The dialog's window, or 0.
HWND CreateSectionDialogWindow(const SectionDialogPlumbing& p, const char* templateName, DLGPROC procedure);
// Clears the open flag, sets the idle help context and destroys the dialog.
void CloseSectionDialogWindow(const SectionDialogPlumbing& p, HWND dialog);

// A control reporting that it took the focus (an edit's EN_SETFOCUS, or the
// combo box's CBN_SETFOCUS) becomes the remembered one; the one before it
// loses its selection.
void TrackSectionDialogFocus(const SectionDialogPlumbing& p, HWND dialog, int id, int code);
// The remembered control's window, for the combo box its edit field; 0 when
// no dialog is up.
HWND FocusedSectionDialogControl(const SectionDialogPlumbing& p);

// A record field of `width` bytes as text, cut to the width even when a file
// left it unterminated.
void CopyBoundedField(char* out, const char* field, int width);
// Puts the field into the control.
void ShowFieldText(HWND dialog, int control, const char* field, int width);
// Reads the control back into the field. A text equal to the field leaves it
// alone; a changed one is cut to `limit` - 1 characters (the limit counts the
// NUL) and copied in. 1 when the field changed.
i16 ReadFieldText(HWND dialog, int control, char* field, int width, int limit);
