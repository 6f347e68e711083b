#include "statements/sources/fontes.h"

#include "core/util/text.h"

namespace statements {
namespace {

Nivel NivelDe(const std::map<QString, QString>& nomes, const QString& codigo) {
    const auto nome = nomes.find(codigo);
    return nome == nomes.end() ? Nivel() : Nivel{codigo, nome->second};
}

} // namespace

CodigosDaFonte LeCodigosDaFonte(const db::Row& row) {
    return {row.Text("FONGRUPO"), row.Text("FONCODIGO"), row.Text("VINGRUPO"), row.Text("FONRO"), {}};
}

std::map<QString, QString> LeNomes(db::Connection& conexao, const db::Sql& consulta) {
    std::map<QString, QString> nomes;
    for (const db::Row& row : conexao.Query(consulta))
        nomes.emplace(row.At(0).Text(), row.At(1).Text());
    return nomes;
}

Fontes::Fontes(db::Connection& conexao)
    : grupos_(LeNomes(conexao, "SELECT FONGRUPO, FONGRUPODESC FROM FONGRUPO")),
      vinculos_(LeNomes(conexao, "SELECT VINGRUPO, VINGRUPONOME FROM VINGRUPO")),
      detalhes_(LeNomes(conexao, "SELECT FONRO, DESCRICAO FROM FONRO")) {
    for (const db::Row& row :
         conexao.Query("SELECT FONCODIGO, FONCODIGODESC, VINCULADO, GRVINCULADO, FONCODIGOTCE FROM FONCODIGO")) {
        Fonte& fonte = codigos_[row.Text("FONCODIGO")];
        fonte.codigo = {row.Text("FONCODIGO"), row.Text("FONCODIGODESC")};
        fonte.vinculada = row.OptionalText("VINCULADO").value_or("N") != u"N";
        fonte.grupoVinculado = row.Text("GRVINCULADO");
        fonte.codigoTce = row.Text("FONCODIGOTCE");
        if (EmBranco(row.Text("VINCULADO")))
            todasMarcadas_ = false;
    }
}

Fonte Fontes::Busca(const CodigosDaFonte& codigos) const {
    const auto cadastrada = codigos_.find(codigos.codigo);
    Fonte fonte = cadastrada == codigos_.end() ? Fonte() : cadastrada->second;
    fonte.grupo = NivelDe(grupos_, codigos.grupo);
    fonte.vinculo = NivelDe(vinculos_, codigos.vinculo);
    fonte.detalhe = NivelDe(detalhes_, codigos.detalhe);
    return fonte;
}

QString Fontes::PrimeiroGrupo() const {
    return grupos_.empty() ? "0" : grupos_.begin()->first;
}

} // namespace statements
