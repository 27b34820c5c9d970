#pragma once

#include "QStringPrinter.h"

#include <QByteArray>
#include <QString>
#include <ostream>

// Readable failure messages for Qt strings.
inline void PrintTo(const QByteArray& bytes, std::ostream* os)
{
    *os << '"' << bytes.toPercentEncoding(" !#$&'()*+,/:;=?@[]{}<>\"").toStdString() << '"';
}
