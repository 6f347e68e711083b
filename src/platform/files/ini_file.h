// An INI file as the suite's programs keep them: Windows-1252, names in any case, backslashes taken literally.
// The file is shared with those programs, so saving changes only the lines that were set. QSettings does none of this.
#pragma once

#include <QString>

#include <optional>
#include <vector>

class IniFile {
public:
    // A missing file is an empty one. Raises an Error when the file cannot be read or is malformed.
    explicit IniFile(QString path);

    const QString& Path() const { return path_; }

    // Nothing when the key is absent, which differs from an empty value.
    std::optional<QString> Find(const QString& section, const QString& key) const;
    QString Text(const QString& section, const QString& key, const QString& fallback = {}) const;

    // Raises when the value has a line break.
    void Set(const QString& section, const QString& key, const QString& value);
    void Save() const;

private:
    struct Line {
        QString text;    // as in the file, with its line break
        QString section; // that the line opens or stands in; empty for a blank line or a comment
        QString key;     // empty unless the line is a setting
    };

    void Parse(const QString& contents);
    std::optional<size_t> IndexOf(const QString& section, const QString& key) const;
    void Insert(size_t index, Line line);

    QString path_;
    bool isUtf8_ = false; // as a text editor may leave it, with a byte-order mark
    QString lineBreak_ = "\r\n";
    std::vector<Line> lines_;
};
