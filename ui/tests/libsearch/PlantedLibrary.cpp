// A library planted in the current folder under the card picture library's name. Loading it is
// enough to run its constructor, which leaves a marker file in the current folder.
#include <cstdio>

namespace {

__attribute__((constructor)) void LeaveMarker() {
    if (std::FILE* marker = std::fopen("planted-library-ran", "w")) {
        std::fputs("the planted library was loaded\n", marker);
        std::fclose(marker);
    }
}

} // namespace
