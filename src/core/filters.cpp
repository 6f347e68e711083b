#include "core/filters.h"

#include "core/entities.h"

namespace {

QStringList Separa(const QString& palavras) {
    QStringList lista = palavras.toUpper().split(u';');
    for (QString& palavra : lista)
        palavra = palavra.trimmed();
    return lista;
}

db::Condition ComecaCom(const db::Sql& campo, const QString& inicio) {
    return {"UPPER(:campo) LIKE :padrao", {{"campo", campo}, {"padrao", QString(inicio + u'%')}}};
}

} // namespace

db::Condition MontaFiltroAND(const db::Sql& campo, const QString& palavras) {
    QStringList lista = Separa(palavras);
    db::Condition filtro = ComecaCom(campo, lista.takeFirst());
    for (const QString& palavra : lista)
        filtro &= ComecaCom(campo, u'%' + palavra);
    return filtro;
}

db::Condition MontaFiltroOR(const db::Sql& campo, const QString& palavras) {
    QStringList lista = Separa(palavras);
    // A stray ";" must not let every row through.
    lista.removeAll(QString());
    db::Condition filtro = ComecaCom(campo, lista.value(0));
    for (const QString& palavra : lista.mid(1))
        filtro |= ComecaCom(campo, palavra);
    return filtro;
}

db::Condition MontaFiltroGrupo(db::Connection& conexao, const QString& campo, int grupo) {
    return Entidades::Grupo(conexao, grupo).Condicao(campo);
}
