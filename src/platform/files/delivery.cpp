#include "platform/files/delivery.h"

#include "platform/base/error.h"

#include <QDir>
#include <QLockFile>
#include <QSaveFile>
#include <QTemporaryDir>

namespace {

// Hidden where a name can hide a folder, and telling on Windows what it is.
constexpr char kScratchPrefix[] = ".entrega-";
constexpr char kLockName[] = ".trava";
// The earlier files that Commit sets aside, so that it can put them back.
constexpr char kEarlierName[] = ".anteriores";
// The names that Commit moves, written before the first move, for undoing a Commit that a kill cut short.
constexpr char kNamesName[] = ".nomes";
// What libzip leaves when it is killed while it writes an archive: the archive's name and six characters.
constexpr char kArchiveDraft[] = "*.zip.??????";

QString Native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// A dangling link is there too: it is moved like a file.
bool Present(const QString& path) {
    const QFileInfo file(path);
    return file.exists() || file.isSymLink();
}

// Puts back what a Commit cut short had moved: a file that is no longer in the scratch folder went into the folder,
// and the earlier one of its name, if there was one, waits among those set aside. The new file goes back to the
// scratch folder rather than away, so that this can be done again after a kill in its middle and leaves the earlier
// files that it put back. False while an earlier file is not back in place: the scratch folder must then stay.
// Without its names the scratch folder holds nothing to put back: the Commit had not begun or had ended.
bool UndoMoves(const QDir& folder, const QDir& scratch) {
    QFile names(scratch.filePath(kNamesName));
    if (!names.exists())
        return true;
    if (!names.open(QIODevice::ReadOnly))
        return false;
    const QDir earlier(scratch.filePath(kEarlierName));
    bool whole = true;
    for (const QString& name : QString::fromUtf8(names.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        if (!Present(scratch.filePath(name)) && Present(folder.filePath(name)))
            whole = QFile::rename(folder.filePath(name), scratch.filePath(name)) && whole;
        if (Present(earlier.filePath(name)))
            whole = QFile::rename(earlier.filePath(name), folder.filePath(name)) && whole;
    }
    return whole;
}

// A scratch folder is stale when the process that made it is gone: the lock that it held is then stale too, or it
// was killed before it took one.
void RemoveIfStale(const QDir& folder, const QString& scratch) {
    const QString lockPath = QDir(scratch).filePath(kLockName);
    if (QFile::exists(lockPath)) {
        QLockFile lock(lockPath);
        lock.setStaleLockTime(0); // A live process of another computer keeps its folder however long it takes.
        if (!lock.tryLock(0))
            return;
    }
    if (UndoMoves(folder, QDir(scratch)))
        QDir(scratch).removeRecursively();
}

void RemoveWhatAKillLeft(const QDir& folder) {
    for (const QString& name : folder.entryList({QString(kScratchPrefix) + '*'}, QDir::Dirs | QDir::Hidden))
        RemoveIfStale(folder, folder.filePath(name));
    for (const QString& name : folder.entryList({kArchiveDraft}, QDir::Files | QDir::Hidden))
        QFile::remove(folder.filePath(name));
}

} // namespace

Delivery::Delivery(QString folder) : folder_(std::move(folder)) {
    const QDir dir(folder_);
    if (dir.exists())
        RemoveWhatAKillLeft(dir);
    QTemporaryDir scratch(dir.filePath(QString(kScratchPrefix) + "XXXXXX"));
    scratch.setAutoRemove(false);
    if (scratch.isValid()) {
        scratch_ = scratch.path();
        lock_ = std::make_unique<QLockFile>(QDir(scratch_).filePath(kLockName));
        lock_->setStaleLockTime(0);
        if (lock_->tryLock(0))
            return;
        Discard();
    }
    const QString why = dir.exists() ? "o acesso foi negado ou o disco está cheio" : "a pasta não existe";
    throw Error(QString("Não foi possível preparar a entrega na pasta \"%1\": %2. Nenhum arquivo foi gravado.")
                    .arg(Native(folder_), why));
}

Delivery::~Delivery() {
    Discard();
}

QString Delivery::Path(const QString& name) const {
    if (name.isEmpty() || name == "." || name == ".." || name.contains(u'/') || name.contains(u'\\'))
        throw Error(QString("O nome \"%1\" não serve como nome de arquivo da entrega.").arg(name));
    return QDir(scratch_).filePath(name);
}

QStringList Delivery::Written() const {
    QStringList written = QDir(scratch_).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    written.removeAll(kLockName);
    return written;
}

void Delivery::Commit() {
    const QDir scratch(scratch_);
    const QDir folder(folder_);
    const QStringList written = Written();
    QSaveFile names(scratch.filePath(kNamesName));
    const bool ready = scratch.mkdir(kEarlierName) && names.open(QIODevice::WriteOnly) &&
                       names.write(written.join(u'\n').toUtf8() + '\n') >= 0 && names.commit();
    if (!ready)
        throw Error(QString("Não foi possível concluir a entrega na pasta \"%1\".").arg(Native(folder_)));
    const QDir earlier(scratch.filePath(kEarlierName));

    // Each move is a rename within one file system: the set takes as long as the listing of a folder, and the earlier
    // files wait in the scratch folder until every new one is in place.
    for (const QString& name : written) {
        const QString target = folder.filePath(name);
        const bool moved = !QFileInfo(target).isDir() &&
                           (!Present(target) || QFile::rename(target, earlier.filePath(name))) &&
                           QFile::rename(scratch.filePath(name), target);
        if (!moved) {
            Abandon();
            throw Error(QString("Não foi possível pôr o arquivo \"%1\" na pasta \"%2\": o acesso foi negado ou o "
                                "arquivo está em uso, ou há uma pasta desse nome.")
                            .arg(name, Native(folder_)));
        }
    }
    // The one step that ends the delivery: once the names are gone, what is left of the scratch folder is only
    // removed, whatever a kill spares of it, and no later run takes the new files for a Commit cut short.
    if (!QFile::remove(scratch.filePath(kNamesName))) {
        Abandon();
        throw Error(QString("Não foi possível concluir a entrega na pasta \"%1\".").arg(Native(folder_)));
    }
    Discard();
}

void Delivery::Abandon() noexcept {
    if (!UndoMoves(QDir(folder_), QDir(scratch_))) {
        // What could not be put back waits in the scratch folder for the next delivery into the folder.
        if (lock_)
            lock_->unlock();
        scratch_.clear();
    }
}

void Delivery::Discard() noexcept {
    if (scratch_.isEmpty())
        return;
    if (lock_)
        lock_->unlock();
    QDir(scratch_).removeRecursively();
    scratch_.clear();
}

QString KeptAsItWas(const QString& folder) {
    return QString("Os arquivos anteriores da pasta \"%1\" ficaram como estavam.").arg(Native(folder));
}

void Deliver(const QString& folder, const std::function<void(const Delivery&)>& write) {
    Delivery delivery(folder);
    try {
        write(delivery);
        delivery.Commit();
    } catch (const Error& error) {
        throw Error(error.Message() + "\n\n" + KeptAsItWas(folder));
    }
}
