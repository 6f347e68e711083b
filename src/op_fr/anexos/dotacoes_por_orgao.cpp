// Annexes 16 and 20: the budget law, and its appropriations by management unit.
#include "core/util/text.h"
#include "op_fr/anexos/escritores.h"
#include "platform/db/connection.h"
#include "platform/values/dates.h"

#include <set>

namespace op_fr {
namespace {

void VerificaDataDaLei(const Redacao& redacao, QDate data) {
    const Period prazo{QDate(redacao.exercicio - 1, 4, 1), QDate(redacao.exercicio, 1, 31)};
    if (!prazo.Contains(data))
        redacao.AdicionaErro("Data de aprovação da lei incorreta",
                             QString("A data de aprovação do orçamento deve estar entre %1 e %2.")
                                 .arg(FormatDate(prazo.first), FormatDate(prazo.last)));
}

// Without budget parameters there is no law, and so no amounts.
void EscreveLei(const Redacao& redacao, Anexo& anexo) {
    QString lei;
    QDate data;
    Currency receita;
    Currency despesa;
    for (const db::Row& row : redacao.conexao.Query("SELECT FIRST 1 LEI, DTLEI FROM PARAMORC")) {
        lei = row.Text("LEI").trimmed();
        data = row.Date("DTLEI");
        receita = redacao.orcamento.receita.SomaPrevisoes().Total();
        despesa = Sum(redacao.orcamento.despesa.dotacoes, &Dotacao::valor);
    }
    VerificaDataDaLei(redacao, data);
    anexo.NovoGrupo();
    anexo.CriaLinha("Informações", {lei, FormatDate(data), TextoValor(receita), TextoValor(despesa)});
}

QString CodigoTce(const UnidadeGestora& unidade) {
    return unidade.codigoTce.value_or("").trimmed();
}

// Entities that share a court code share a line.
void EscreveUnidades(const Orcamento& orcamento, Anexo& anexo) {
    std::map<QString, Currency> porCodigo;
    for (const Dotacao& dotacao : orcamento.despesa.dotacoes) {
        if (const auto unidade = orcamento.unidades.find(dotacao.empresa); unidade != orcamento.unidades.end())
            porCodigo[CodigoTce(*unidade)] += dotacao.valor;
    }
    anexo.NovoGrupo();
    for (const auto& [codigo, valor] : porCodigo)
        anexo.CriaLinha({}, {codigo, TextoValor(valor)});
}

void EscreveEsferas(const DespesaFixada& despesa, Anexo& anexo) {
    static const std::pair<int, QString> kEsferas[] = {{10, "ORÇAMENTO FISCAL"},
                                                       {20, "ORÇAMENTO DA SEGURIDADE SOCIAL"}};
    std::map<int, Currency> porEsfera;
    for (const Dotacao& dotacao : despesa.dotacoes)
        porEsfera[dotacao.esfera] += dotacao.valor;

    anexo.NovoGrupo();
    Currency total;
    for (const auto& [esfera, nome] : kEsferas) {
        if (!porEsfera.contains(esfera))
            continue;
        anexo.CriaLinha(nome, {TextoValor(porEsfera[esfera])});
        total += porEsfera[esfera];
    }
    anexo.CriaLinha("TOTAL", {TextoValor(total)});
}

// Functions 01 to 28, then 99. Any other is in no column, and so not in the line's total.
std::vector<Currency> ColunasDasFuncoes(const QMap<QString, Currency>& porFuncao) {
    std::vector<Currency> colunas;
    for (int funcao = 1; funcao <= 28; ++funcao)
        colunas.push_back(porFuncao[StrZero(funcao, 2)]);
    colunas.push_back(porFuncao["99"]);
    return colunas;
}

} // namespace

void GeraXML16(const Redacao& redacao) {
    Anexo& anexo = redacao.NovoAnexo();
    EscreveLei(redacao, anexo);
    EscreveUnidades(redacao.orcamento, anexo);
    EscreveEsferas(redacao.orcamento.despesa, anexo);
}

void GeraXML20(const Redacao& redacao) {
    std::map<int, QMap<QString, Currency>> porEmpresa;
    for (const Dotacao& dotacao : redacao.orcamento.despesa.dotacoes)
        porEmpresa[dotacao.empresa][dotacao.funcao] += dotacao.valor;

    // By court code, then name. Entities alike in these and in every amount are one line.
    std::set<std::tuple<QString, QString, std::vector<Currency>>> linhas;
    for (const auto& [empresa, porFuncao] : porEmpresa) {
        const UnidadeGestora unidade = redacao.orcamento.unidades[empresa];
        linhas.emplace(CodigoTce(unidade), unidade.nome, ColunasDasFuncoes(porFuncao));
    }

    Anexo& anexo = redacao.NovoAnexo();
    anexo.NovoGrupo();
    for (const auto& [codigo, nome, valores] : linhas)
        anexo.CriaLinha({}, QStringList(codigo) + TextosComTotal(valores));
}

} // namespace op_fr
