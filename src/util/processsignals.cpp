/*
 * Ignores SIGXFSZ at start-up and restores its default action for started programs.
 */
#include "util/processsignals.h"

#include <csignal>

namespace tav {

void setUpProcess()
{
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

void restoreDefaultsForChild()
{
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_DFL);
#endif
}

} // namespace tav
