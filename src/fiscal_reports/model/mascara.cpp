#include "fiscal_reports/model/mascara.h"

namespace fiscal_reports {
namespace {

QStringList Expande(std::initializer_list<const char*> padroes) {
    QStringList expandidos;
    for (const char* padrao : padroes) {
        QString texto = QString::fromUtf8(padrao);
        if (!texto.endsWith(u'*')) {
            expandidos.append(texto);
            continue;
        }
        texto.chop(1);
        expandidos.append(texto);
        if (texto.startsWith(u'1') || texto.startsWith(u'2'))
            expandidos.append(QChar(texto.front().unicode() + 6) + texto.mid(1));
    }
    return expandidos;
}

} // namespace

Mascara::Mascara(std::initializer_list<const char*> padroes, std::initializer_list<const char*> excecoes)
    : alternativas_{{Expande(padroes), Expande(excecoes)}} {}

Mascara operator|(Mascara a, const Mascara& b) {
    a.alternativas_.insert(a.alternativas_.end(), b.alternativas_.begin(), b.alternativas_.end());
    return a;
}

bool Mascara::Aceita(const Codigo& codigo) const {
    return std::ranges::any_of(alternativas_, [&](const Alternativa& alternativa) {
        return codigo.Like(alternativa.padroes) &&
               (alternativa.excecoes.isEmpty() || codigo.NotLike(alternativa.excecoes));
    });
}

} // namespace fiscal_reports
