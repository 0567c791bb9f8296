#include "ui/widgets/PictureFile.h"

#include <QFile>
#include <QImageReader>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Qt's own ceiling on the memory one decoded picture may take, in megabytes.
constexpr int PictureAllocationLimitMb = 256;

// A descriptor for a regular file of acceptable size, or -1. Opening without blocking matters
// for a FIFO, whose open would otherwise wait for a writer; the check is made on the opened
// file itself, so the name cannot be swapped for something else in between.
int OpenRegularFile(const QString& file) {
    const int fd =
        ::open(QFile::encodeName(file).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return -1;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size <= 0 ||
        status.st_size > MaxBackgroundFileBytes) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

QImage LoadBackgroundPicture(const QString& file, QSize shownSize) {
    if (file.isEmpty()) {
        return {};
    }
    const int fd = OpenRegularFile(file);
    if (fd < 0) {
        return {};
    }
    QFile device;
    if (!device.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {};
    }
    QImageReader reader(&device);
    reader.setAllocationLimit(PictureAllocationLimitMb);
    // The size comes from the file's header, so a huge picture is refused before decoding.
    const QSize size = reader.size();
    if (!size.isValid() ||
        static_cast<std::int64_t>(size.width()) * size.height() > MaxBackgroundPixels) {
        return {};
    }
    // The reader scales while it decodes, so a large photo never stands whole in memory.
    if (!shownSize.isEmpty() &&
        (size.width() > shownSize.width() || size.height() > shownSize.height())) {
        reader.setScaledSize(size.boundedTo(shownSize));
    }
    return reader.read();
}
