// ANL: the month's annulments of commitments, each with its source of funds, its public work and its contract.

#include "core/util/text.h"
#include "sicom/writers/comum/classificacao.h"
#include "sicom/writers/comum/contratos.h"
#include "sicom/writers/comum/credor.h"
#include "sicom/writers/comum/memo.h"
#include "sicom/writers/comum/obras.h"
#include "sicom/writers/escritores.h"

namespace sicom {
namespace {

struct Anulacao {
    Classificacao classificacao;
    QString numero;
    QDate data;
    QDate dataDoEmpenho;
    Currency original;
    Currency anulado; // Positive.
    QString fonte;
    Credor credor;
    QString especificacao;
    std::span<const Obra> obras; // Of every year its number was registered in.
    const Contrato* contrato = nullptr;
};

// An annulment is a negative row of DESPES that points to the commitment it annuls.
constexpr char kAnulacoesDoMes[] = R"(
    SELECT :classificacao, :credor, :especificacao AS ESPECIFICACAO,
           E.NEMPG, E.DATAE, E.VADEM, E.CODOBRA, E.CONTRATO, COALESCE(E.HISTOTCE, 1) AS HISTOTCE,
           G.DATAE AS DATA_DO_EMPENHO, G.VADEM AS VALOR_ORIGINAL
    FROM DESPES E :dotacao
    JOIN DESPES G ON G.PKEMP = E.PKEMPA
    LEFT JOIN DESFOR C ON C.CODIF = E.CODIF
    WHERE F.EMPRESA = :entidade AND F.EXTRA = 'N' AND U.CODLO IS NOT NULL
      AND E.DATAE BETWEEN :inicio AND :fim AND E.VADEM < 0 AND G.TPEM IN ('OR', 'GL', 'ES', 'AD')
    ORDER BY E.DATAE, O.CODAUDESP, U.CODAUDESP, E.NEMPG, E.PKEMP)";

std::vector<Anulacao> CarregaAnulacoes(Remessa& remessa) {
    const auto& contratos = remessa.Compartilhado<Contratos>();
    const auto& obras = remessa.Compartilhado<Obras>();
    const db::Parameters colunas =
        ComClassificacao({{"credor", ColunasDoCredor()}, {"especificacao", InicioDoMemo("E.PRODU")}});
    return remessa.Carrega(kAnulacoesDoMes, colunas, [&](const db::Row& row) {
        return Anulacao{.classificacao = LeClassificacao(row),
                        .numero = row.Text("NEMPG"),
                        .data = row.Date("DATAE"),
                        .dataDoEmpenho = row.Date("DATA_DO_EMPENHO"),
                        .original = row.Money("VALOR_ORIGINAL"),
                        .anulado = -row.Money("VADEM"),
                        .fonte = LeFonteDoEmpenho(row),
                        .credor = LeCredor(row),
                        .especificacao = row.Text("ESPECIFICACAO"),
                        .obras = obras.DoNumero(row.OptionalInt("CODOBRA")),
                        // A user who sets HISTOTCE keeps the annulment away from the contract.
                        .contrato = row.Int("HISTOTCE") == 1 ? contratos.Busca(row.Text("CONTRATO")) : nullptr};
    });
}

// Several annulments of one commitment on one day are numbered 1, 2, 3; any other starts again at 1.
class Numeracao {
public:
    int Proximo(const Anulacao& anulacao) {
        const auto chave =
            std::tuple(anulacao.data, anulacao.numero, anulacao.classificacao.orgao, anulacao.classificacao.unidade);
        numero_ = chave == anterior_ ? numero_ + 1 : 1;
        anterior_ = chave;
        return numero_;
    }

private:
    std::tuple<QDate, QString, QString, QString> anterior_;
    int numero_ = 0;
};

void EscreveAnulacao(Arquivo& arquivo, const Anulacao& anulacao, int numero) {
    const Campo chave =
        Junta({anulacao.classificacao.Campos(), N(6, anulacao.numero), DSBarra(anulacao.data), N(3, numero)});
    arquivo.EscreveLinha(10, {
                                 chave,
                                 DSBarra(anulacao.dataDoEmpenho),
                                 V(13, anulacao.original),
                                 V(13, anulacao.anulado),
                                 S(50, anulacao.credor.nome),
                                 N(1, anulacao.credor.CodigoDoTipo()),
                                 N(14, SoNumeros(anulacao.credor.documento)),
                                 S(200, anulacao.especificacao),
                             });
    arquivo.EscreveLinha(
        11, {chave, N(6, anulacao.fonte), V(13, anulacao.original), V(13, anulacao.anulado), Brancos(267)});
    for (const Obra& obra : anulacao.obras)
        arquivo.EscreveLinha(12, {chave, obra.Campos(), V(13, anulacao.anulado), Brancos(276)});
    if (anulacao.contrato)
        arquivo.EscreveLinha(13, {chave, anulacao.contrato->Campos(), V(13, anulacao.anulado), Brancos(259)});
}

} // namespace

void GeraANL(Remessa& remessa, Arquivo& arquivo) {
    const std::vector<Anulacao> anulacoes = CarregaAnulacoes(remessa);
    arquivo.Preve(2 * anulacoes.size());
    Numeracao numeracao;
    for (const Anulacao& anulacao : anulacoes)
        EscreveAnulacao(arquivo, anulacao, numeracao.Proximo(anulacao));
}

} // namespace sicom
