// A delivery of several files that replaces the earlier one as a set, never file by file.
//
//     Deliver(folder, [&](Delivery& delivery) {
//         WriteFileSafely(delivery.Path("OpAnual.XML"), ...);
//         for (...) WriteFileSafely(delivery.Path(unit + ".XML"), ...);
//     });
//
// The files are written in a scratch folder inside the delivery's folder and moved in together once the run has
// ended well, so that a run cut short (a cancel, a lost server, a full disk, a kill) leaves every earlier file as
// it was and no file of its own beside them. The scratch folder goes with the Delivery or, after a kill, with the
// next Delivery made in that folder, which also undoes the moves of a Commit that the kill cut short and removes the
// temporary archives that a kill left there. A Commit is marked ended in one step before its scratch folder goes, so
// that a kill at any moment leaves the whole earlier set or the whole new one.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QLockFile;

class Delivery {
public:
    // Raises an Error that names the folder when no scratch folder can be made in it (it is missing or read-only,
    // or the disk is full), before anything is written.
    explicit Delivery(QString folder);
    // Without a Commit, discards what was written.
    ~Delivery();
    Delivery(const Delivery&) = delete;
    Delivery& operator=(const Delivery&) = delete;

    const QString& Folder() const { return folder_; }

    // Where the delivery's file `name`, a plain name without folders, is written until Commit.
    QString Path(const QString& name) const;

    // Moves every file written into the folder, each in place of the earlier one of its name; earlier files that
    // this run did not write stay. Should a move fail, those already made are undone and an Error says so.
    void Commit();

private:
    // Undoes the moves of a Commit that failed.
    void Abandon() noexcept;
    void Discard() noexcept;
    QStringList Written() const;

    QString folder_;
    QString scratch_;
    std::unique_ptr<QLockFile> lock_;
};

// Tells that `folder` holds the earlier delivery as it was: the end of the message of a run cut short.
QString KeptAsItWas(const QString& folder);

// Runs `write` on a Delivery into `folder` and commits it when `write` returns. An Error raised meanwhile comes out
// with KeptAsItWas added; a cancel comes out as it went in.
void Deliver(const QString& folder, const std::function<void(const Delivery&)>& write);
