#include "ui/widgets/PictureCache.h"

#include <QFile>

#include <sys/stat.h>

TPictureCache::TPictureCache(TDecoder decode, std::size_t capacity)
    : decode_(std::move(decode)), capacity_(capacity) {}

// What the system says about the file behind a name, without opening it (so a FIFO cannot
// block here); nothing for a missing name or anything but a regular file.
std::optional<TPictureCache::TFileKey> TPictureCache::DescribeFile(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    TFileKey key;
    key.Path = path;
    key.Device = status.st_dev;
    key.Inode = status.st_ino;
    key.Bytes = status.st_size;
    key.ModifiedNs =
        static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec;
    return key;
}

QPixmap TPictureCache::Picture(const QString& file, QSize shownSize) {
    const std::optional<TFileKey> key = DescribeFile(file);
    if (!key) {
        return {};
    }
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
        if (entry->File == *key && entry->Shown == shownSize) {
            entries_.splice(entries_.begin(), entries_, entry);
            return entry->Picture;
        }
    }
    QPixmap picture = FromLargerEntry(*key, shownSize);
    if (picture.isNull()) {
        picture = QPixmap::fromImage(decode_(file, shownSize));
    }
    // Failures are not kept: they cost little, and the file may be fixed in the meantime.
    if (!picture.isNull()) {
        Remember(*key, shownSize, picture);
    }
    return picture;
}

// The same file shown on a larger area was decoded with at least the detail this smaller area
// needs, so scaling that picture down spares a second decode of the file.
QPixmap TPictureCache::FromLargerEntry(const TFileKey& file, QSize shownSize) const {
    if (shownSize.isEmpty()) {
        return {};
    }
    for (const TEntry& entry : entries_) {
        if (entry.File == file && !entry.Shown.isEmpty() &&
            entry.Shown.width() >= shownSize.width() &&
            entry.Shown.height() >= shownSize.height()) {
            const QSize target = entry.Picture.size().boundedTo(shownSize);
            return target == entry.Picture.size()
                       ? entry.Picture
                       : entry.Picture.scaled(target, Qt::IgnoreAspectRatio,
                                              Qt::SmoothTransformation);
        }
    }
    return {};
}

void TPictureCache::Remember(TFileKey file, QSize shownSize, QPixmap picture) {
    // Pictures of an earlier state of the same file are of no more use.
    entries_.remove_if([&file](const TEntry& entry) {
        return entry.File.Path == file.Path && !(entry.File == file);
    });
    entries_.push_front({std::move(file), shownSize, std::move(picture)});
    while (entries_.size() > capacity_) {
        entries_.pop_back();
    }
}
