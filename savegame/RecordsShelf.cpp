/*
 * Gives each rule set its own records file and one keeper, made on first request and then reused.
 */
#include "savegame/RecordsShelf.h"

#include <QDir>
#include <QFileInfo>

QString RecordsFilePathFor(const QString& designedPath, const TRules& rules) {
    if (designedPath.isEmpty() || rules.IsDesigned()) {
        return designedPath;
    }
    // The key is padded to 16 hex digits: 0x1f gives records-000000000000001f.json.
    const QString key = QStringLiteral("%1").arg(RulesKey(rules), 16, 16, QLatin1Char('0'));
    return QFileInfo(designedPath).dir().filePath(QStringLiteral("records-%1.json").arg(key));
}

TRecordsKeeper& TRecordsShelf::Keeper(const TRules& rules) {
    // operator[] adds a null entry for a new key.
    std::unique_ptr<TRecordsKeeper>& keeper = keepers_[RulesKey(rules)];
    if (!keeper) {
        keeper = std::make_unique<TRecordsKeeper>(RecordsFilePathFor(designedPath_, rules), ask_);
    }
    return *keeper;
}
