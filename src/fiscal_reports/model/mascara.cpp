#include "fiscal_reports/model/mascara.h"

namespace fiscal_reports {
namespace {

QStringList Expande(const QStringList& padroes) {
    QStringList expandidos;
    for (QString texto : padroes) {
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

QStringList Lista(std::initializer_list<const char*> padroes) {
    QStringList lista;
    for (const char* padrao : padroes)
        lista.append(QString::fromUtf8(padrao));
    return lista;
}

} // namespace

Mascara::Mascara(std::initializer_list<const char*> padroes, std::initializer_list<const char*> excecoes)
    : alternativas_{{Expande(Lista(padroes)), Expande(Lista(excecoes))}} {}

Mascara Mascara::De(const QStringList& padroes, const QStringList& excecoes) {
    Mascara mascara;
    mascara.alternativas_.push_back({Expande(padroes), Expande(excecoes)});
    return mascara;
}

Mascara operator|(Mascara a, const Mascara& b) {
    a.alternativas_.insert(a.alternativas_.end(), b.alternativas_.begin(), b.alternativas_.end());
    return a;
}

QStringList Mascara::Padroes() const {
    QStringList padroes;
    for (const Alternativa& alternativa : alternativas_)
        padroes.append(alternativa.padroes);
    return padroes;
}

db::Condition Mascara::ComoCondicao(const db::Sql& coluna) const {
    const auto cada = [&](const QStringList& padroes, const char* operador, bool todos) {
        db::Condition condicao = todos ? db::Condition() : db::Condition::Never();
        for (const QString& padrao : padroes) {
            const db::Condition termo(coluna + operador + db::Sql::Bound(padrao));
            condicao = todos ? condicao && termo : condicao || termo;
        }
        return condicao;
    };
    db::Condition condicao = db::Condition::Never();
    for (const Alternativa& alternativa : alternativas_)
        condicao |= cada(alternativa.padroes, " LIKE ", false) && cada(alternativa.excecoes, " NOT LIKE ", true);
    return condicao;
}

bool Mascara::Aceita(const Codigo& codigo) const {
    return std::ranges::any_of(alternativas_, [&](const Alternativa& alternativa) {
        return codigo.Like(alternativa.padroes) &&
               (alternativa.excecoes.isEmpty() || codigo.NotLike(alternativa.excecoes));
    });
}

} // namespace fiscal_reports
