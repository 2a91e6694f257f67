/*
 * Holds the option table, whose order matters: an entry's index also sets its window row, so index
 * 2 stands on row 9.
 */
#include "menu/menu_options.h"

namespace menu {

const MenuOption kOptions[kOptionCount] = {
    {'a', " ** A.  Introduction\n\n", "intro.exe"},
    {'b', " ** B.  Test Mode\n\n", "zeb_r.exe"},
    {'c', " ** C.  Explanation Mode\n\n", "zeb_rx.exe"},
    {'d', " ** D.  Tutorial Mode\n\n", "zeb_rt.exe"},
    {'e', " ** E.  Score & Analysis\n\n", "zeb_rs.exe"},
    {'f', " ** F.  Enter Name \\ Clear Score File\n\n", "zr_set.exe"},
};

}  // namespace menu
