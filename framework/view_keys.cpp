/*
 * Pairs each flag with the GetKeyState answer last seen for its key, so that a poll overwrites a
 * flag only when the keyboard's answer has changed.
 */
#include "view_keys.h"

i16 g_ShiftDown, g_ControlDown, g_AltDown;

struct ModifierKey {
    int key;
    i16* flag;
    SHORT seen;  // GetKeyState's answer when the flag was last set or read
};
static ModifierKey Modifiers[3] = {{VK_SHIFT, &g_ShiftDown, 0}, {VK_CONTROL, &g_ControlDown, 0},
                                   {VK_MENU, &g_AltDown, 0}};

int NoteModifierKey(WPARAM key, i16 down)
{
    for (ModifierKey& m : Modifiers)
        if (m.key == (int)key) {
            *m.flag = down;
            m.seen = GetKeyState(m.key);
            return 1;
        }
    return 0;
}

void ReadModifierKeys()
{
    for (ModifierKey& m : Modifiers) {
        SHORT now = GetKeyState(m.key);
        // The toggle bit is compared too, so one missed press and release still counts as a
        // change.
        if (now != m.seen) {
            *m.flag = now < 0 ? 1 : 0;
            m.seen = now;
        }
    }
}
