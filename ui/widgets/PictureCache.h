// The background pictures already decoded, by file and shown size, so that applying the
// settings again (after every close of the options dialog) does not decode a photo again.
#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <optional>

class TPictureCache {
public:
    /// Decodes a picture file no larger than the shown size; a null image when it cannot.
    using TDecoder = std::function<QImage(const QString& file, QSize shownSize)>;

    explicit TPictureCache(TDecoder decode, std::size_t capacity = 8);

    /// The picture of `file` for an area of `shownSize` pixels, or a null pixmap. The same file
    /// and size give the same pixmap as long as the file keeps its identity, size and
    /// modification time; a changed file is decoded afresh.
    QPixmap Picture(const QString& file, QSize shownSize);

private:
    // The file as the system describes it; any change to it makes a different key.
    struct TFileKey {
        QString Path;
        std::uint64_t Device = 0, Inode = 0;
        std::int64_t Bytes = 0, ModifiedNs = 0;
        bool operator==(const TFileKey&) const = default;
    };
    struct TEntry {
        TFileKey File;
        QSize Shown;
        QPixmap Picture;
    };

    static std::optional<TFileKey> DescribeFile(const QString& path);
    QPixmap FromLargerEntry(const TFileKey& file, QSize shownSize) const;
    void Remember(TFileKey file, QSize shownSize, QPixmap picture);

    TDecoder decode_;
    std::size_t capacity_;
    std::list<TEntry> entries_; // the most recently used first
};
