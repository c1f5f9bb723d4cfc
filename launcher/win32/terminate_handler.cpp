// What the launcher does when an exception escapes or a noexcept promise is
// broken: say what it can and end. This replaces the standard library's
// verbose handler, which would bring its C++ name demangler (about 46 KB) into
// the .exe only to name the exception's type on a console the launcher does
// not have.
#include <cstdio>
#include <cstdlib>
#include <exception>

namespace __gnu_cxx {

void __verbose_terminate_handler() {
    std::fputs("qmr-launcher: terminate called", stderr);
    try {
        if (const std::exception_ptr e = std::current_exception()) std::rethrow_exception(e);
    } catch (const std::exception& e) {
        std::fputs(" after an exception: ", stderr);
        std::fputs(e.what(), stderr);
    } catch (...) {
        std::fputs(" after an exception", stderr);
    }
    std::fputs("\n", stderr);
    std::abort();
}

}  // namespace __gnu_cxx
