/*
 * Hands the shell's store and live fields to the save rules.
 */
#include "shell/Mainclass.h"
#include "shell/SaveRules.h"

namespace shell {

void Mainclass::incFunc() { saveProgress(*sharedObj_, progress(), lev); }

void Mainclass::final_refresh() { refreshProgress(*sharedObj_, progress()); }

}  // namespace shell
