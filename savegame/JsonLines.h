// Where the values of a JSON text stand: Qt's JSON classes say what a document holds but not on
// which line, so the faults of a game file find their lines here.
#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QString>

#include <optional>

class TJsonLines {
public:
    /// Indexes the values of a JSON text that Qt has parsed without error, down to `depth`
    /// levels below the top; deeper values are passed over.
    explicit TJsonLines(QByteArrayView text, int depth = 4);

    /// The line (from 1) where the value at `path` starts: the line of its key for a member of
    /// an object. A path names keys and array positions (from 0) joined by "/", e.g.
    /// "players/1/totals/0"; the empty path is the top value. 0 when there is no such value.
    int LineOf(const QString& path) const;

    /// A key given twice in one object (within the indexed depth), the first such one.
    struct TDuplicate {
        QString Key;
        int Line = 0;
    };
    const std::optional<TDuplicate>& Duplicate() const { return duplicate_; }

    /// The line (from 1) of a byte offset in the text.
    static int LineAt(QByteArrayView text, qsizetype offset);

private:
    QHash<QString, int> lines_;
    std::optional<TDuplicate> duplicate_;
};
