// SPDX-License-Identifier: MIT
#include "shownpath.h"

#include <QFile>
#include <QStringList>

#include <dirent.h>
#include <sys/stat.h>

namespace {

bool Exists(const QByteArray& path)
{
    struct stat info {};
    return ::lstat(path.constData(), &info) == 0;
}

// The one name in 'folder' that shows as 'shown', or nothing when none or
// several do.
QByteArray NameShownAs(const QByteArray& folder, const QString& shown)
{
    DIR* dir = ::opendir(folder.isEmpty() ? "." : folder.constData());
    if (!dir)
        return {};
    QByteArray found;
    int matches = 0;
    while (const dirent* entry = ::readdir(dir)) {
        if (QFile::decodeName(entry->d_name) == shown && ++matches == 1)
            found = entry->d_name;
    }
    ::closedir(dir);
    return matches == 1 ? found : QByteArray();
}

}  // namespace

NativePath PathShownAs(const QString& text)
{
    const NativePath plain(text);
    if (!text.contains(QChar::ReplacementCharacter) || Exists(plain.Bytes()))
        return plain;
    QByteArray path;
    const QStringList parts = text.split('/');
    for (qsizetype i = 0; i < parts.size(); ++i) {
        QByteArray part = QFile::encodeName(parts[i]);
        if (parts[i].contains(QChar::ReplacementCharacter) && !Exists(path + part)) {
            if (const QByteArray name = NameShownAs(path, parts[i]); !name.isEmpty())
                part = name;
        }
        path += part;
        if (i + 1 < parts.size())
            path += '/';
    }
    return NativePath::FromBytes(path);
}
