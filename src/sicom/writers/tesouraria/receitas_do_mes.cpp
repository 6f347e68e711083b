#include "sicom/writers/tesouraria/receitas_do_mes.h"

#include "sicom/generation/arquivo.h"
#include "sicom/generation/remessa.h"

namespace sicom {
namespace {

// A deduction (code 9) is filed under the court code of the revenue that it is deducted from, all 12 characters;
// other revenue under its own court code, cut to 11, which drops the tail of a mapped code such as 1718.99.1.1.01.00.
constexpr char kEntradas[] = R"(
    SELECT C.CODAUDESP AS ORGAO, D.CODAUDESP AS UNIDADE, B.CODRE, A.VAREC,
           CASE WHEN B.CODRE LIKE '9%' THEN SUBSTRING(R.COD_TCE FROM 1 FOR 12)
                ELSE SUBSTRING(COALESCE(E.COD_TCE, E.CODRE_ORIGEM) FROM 1 FOR 11) END AS RUBRICA,
           F.BALCO_TCE, G.BANCO, G.AGENCIA_XML, G.CONTA_XML, G.DV_CONTA_XML, F.FONGRUPO, F.FONCODIGO, F.VINGRUPO
    FROM RECEIT A
    JOIN RECDIS B ON B.FICHA = A.FICHA
    JOIN TABEMPRESA C ON C.EMPRESA = B.EMPRESA
    JOIN TABUNIDADE D ON D.CODLO = B.CODLOREC
    JOIN RECTAB E ON E.CODRE = B.CODRE
    JOIN DESCON_DETALHE F ON F.CONTA = A.CONTA AND F.CONTAD = A.CONTAD
    JOIN DESCON G ON G.CONTA = F.CONTA
    LEFT JOIN RECORC_DEDUCOES R ON R.CODRE_REF = B.CODRE AND R.FICHA = A.FICHADEDUZ
    WHERE B.EXTRA = 'N' AND B.EMPRESA = :entidade AND EXTRACT(MONTH FROM A.DTLAN) = :mes AND A.VAREC <> 0)";

void Soma(ReceitaDaRubrica& receita, const ContaBancaria& conta, const QString& fonte, Currency valor) {
    receita.valor += valor;
    auto& daConta = receita.porConta[conta];
    daConta.first += valor;
    daConta.second[fonte] += valor;
}

} // namespace

Campo ChaveDaRubrica::Campos() const {
    return Junta({N(2, orgao), N(2, unidade), N(12, rubrica)});
}

ReceitasDoMes::ReceitasDoMes(Remessa& remessa) {
    for (const db::Row& row : remessa.conexao.Query(remessa.Sql(kEntradas))) {
        const ChaveDaRubrica chave{row["ORGAO"], row["UNIDADE"], row.Text("RUBRICA")};
        const ContaBancaria conta = ContaParaOTCE(
            row.Text("BALCO_TCE"),
            {row.Text("BANCO"), row.Text("AGENCIA_XML"), row.Text("CONTA_XML"), row.Text("DV_CONTA_XML")});
        const QString fonte = row.Text("FONGRUPO") + row.Text("FONCODIGO") + row.Text("VINGRUPO");
        const Currency valor = row.Money("VAREC");
        const bool deducao = row.Text("CODRE").startsWith(u'9');
        auto& destino = valor.IsPositive() != deducao ? arrecadadas_ : anuladas_;
        Soma(destino[chave], conta, fonte, valor.Abs());
    }
}

void EscreveContasDaRubrica(Arquivo& arquivo, const ChaveDaRubrica& chave, const ReceitaDaRubrica& receita,
                            int brancos11, int brancos12) {
    for (const auto& [conta, daConta] : receita.porConta) {
        const auto& [valor, porFonte] = daConta;
        arquivo.EscreveLinha(11, {chave.Campos(), conta.Campos(), V(13, valor), Brancos(brancos11)});
        for (const auto& [fonte, valorDaFonte] : porFonte)
            arquivo.EscreveLinha(
                12, {chave.Campos(), conta.Campos(), N(6, fonte), V(13, valorDaFonte), Brancos(brancos12)});
    }
}

} // namespace sicom
