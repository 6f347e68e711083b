// The two ways in which work ends early: a failure that the user must hear of, and the user's own cancel.
#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

// A failure whose message is in Portuguese, ready to be shown.
class Error : public std::exception {
public:
    explicit Error(const QString& message) : utf8_(message.toUtf8()) {}

    QString Message() const { return QString::fromUtf8(utf8_); }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QByteArray utf8_;
};

// Unwinds cancelled work and shows nothing. It is no Error, so `catch (const Error&)` never swallows a cancel.
class Cancelled : public std::exception {
public:
    const char* what() const noexcept override { return "Operação cancelada."; }
};
