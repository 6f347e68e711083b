// A failure of the database, sorted into the kinds that a user can act on.
#pragma once

#include "platform/base/error.h"

namespace db {

// Its message is a sentence in Portuguese followed by Firebird's own words, which support staff will ask for, except
// where the sentence says all there is to know.
class DatabaseError : public Error {
public:
    enum class Kind {
        Unreachable, // Also a connection that was lost.
        Login,
        NoPermission, // The user may not do that, or the database's file may not be written.
        InUse,        // Opened by another program that runs the embedded engine.
        File,         // Missing, unreadable, or on a full disk.
        Damaged,
        Maintenance,
        DuplicateKey,
        ForeignKey,
        MissingValue,
        BadValue, // Too long, too large, or of the wrong type.
        Locked,
        Deadlock,
        UnknownColumn,
        UnknownTable,
        Other,
    };

    DatabaseError(Kind kind, const QString& detail);

    Kind GetKind() const { return kind_; }
    // Firebird's own words, in English.
    const QString& Detail() const { return detail_; }

private:
    Kind kind_;
    QString detail_;
};

} // namespace db
