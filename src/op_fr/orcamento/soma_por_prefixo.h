// Amounts kept by classification code and added up for any level above them.
#pragma once

#include "platform/values/currency.h"

#include <QString>

#include <map>

namespace op_fr {

class SomaPorPrefixo {
public:
    void Soma(const QString& codigo, Currency valor) { valores_[codigo] += valor; }

    // Of every code that starts with `prefixo`: De("3.1") adds 3.1.90.11.00 and 3.1.91.13.00.
    Currency De(const QString& prefixo) const {
        Currency total;
        for (auto it = valores_.lower_bound(prefixo); it != valores_.end() && it->first.startsWith(prefixo); ++it)
            total += it->second;
        return total;
    }
    Currency Total() const { return De({}); }

private:
    std::map<QString, Currency> valores_;
};

} // namespace op_fr
