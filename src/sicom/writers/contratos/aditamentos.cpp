#include "sicom/writers/contratos/aditamentos.h"

#include "core/util/text.h"
#include "sicom/generation/remessa.h"
#include "sicom/writers/comum/contratos.h"

#include <algorithm>

namespace sicom {
namespace {

const QString kTermoDeCancelamento = "00000/00";

// Five digits after the file's letters: the court's users know it so.
const Verificacao kTipoDeApostilamento{"M.CON.00013",
                                       "Tipo de apostilamento não foi informado ou está inválido. Verifique!",
                                       "Não foi informado o tipo de apostilamento para o contrato %1 do ano de %2",
                                       "Abra o cadastro de contratos e altere os dados do apostilamento"};

// Every amendment of the entity's contracts up to the month's end: the earlier ones count in the values.
constexpr char kAditamentos[] = R"(
    SELECT A.CONTRATO, A.TERMO, A.DTLAN, A.DATAENCERRAMENTO, A.VALOR, A.TIPOHIST, A.TIPO_TCE,
           B.VIGENF, B.VALCON, B.NUMANU, B.CODIGO, B.CONTRATONUM, B.ENVIO_PADRAO_TCE, B.ANO,
           C.CODAUDESP AS CODORGAO, D.CODAUDESP AS CODUNIDADE, S.CPF,
           IIF(B.BALCO_DEBITO <> '712310900', 1, 0) AS ENVIADO
    FROM CONTRATOSADITAMENTO A
    JOIN CONTRATOS B ON B.CODIGO = A.CONTRATO
    JOIN TABEMPRESA C ON C.EMPRESA = B.EMPRESA
    LEFT JOIN TABUNIDADE D ON D.CODLO = B.CODLOCO
    LEFT JOIN (SELECT CONTRATO, TERMO, MIN(CPF) AS CPF FROM CPFCONTRATOS
               WHERE TIPOASSINATURA = 'F' AND TIPO = 'A' GROUP BY CONTRATO, TERMO) S
           ON S.CONTRATO = A.CONTRATO AND S.TERMO = A.TERMO
    WHERE B.EMPRESA = :entidade AND A.DTLAN <= :fim
    ORDER BY A.CONTRATO, A.DTLAN, A.TERMO)";

constexpr char kApostilamentos[] = R"(
    SELECT A.TERMO, A.DTLAN, A.TIPO_APOSTILA, A.VALOR, A.DESCRICAO,
           B.VALCON, B.CODIGO, B.CONTRATONUM, B.ENVIO_PADRAO_TCE, B.ANO,
           C.CODAUDESP AS CODORGAO, D.CODAUDESP AS CODUNIDADE, S.CPF,
           IIF(B.BALCO_DEBITO <> '712310900', 1, 0) AS ENVIADO
    FROM CONTRATOSAPOSTILAMENTO A
    JOIN CONTRATOS B ON B.CODIGO = A.CONTRATO
    LEFT JOIN TABEMPRESA C ON C.EMPRESA = B.EMPRESA
    LEFT JOIN TABUNIDADE D ON D.CODLO = B.CODLOCO
    LEFT JOIN (SELECT CONTRATO, MIN(CPF) AS CPF FROM CPFCONTRATOS
               WHERE TIPOASSINATURA = 'F' AND TIPO = 'C' GROUP BY CONTRATO) S ON S.CONTRATO = B.CODIGO
    WHERE B.EMPRESA = :entidade AND A.DTLAN <= :fim
    ORDER BY A.DTLAN, A.TERMO)";

ChaveDoContrato LeChave(const db::Row& row) {
    return {row.Text("CODORGAO"), row.Text("CODUNIDADE"), LeNumeroDoContrato(row), row.Text("ANO")};
}

struct Aditamento {
    QString contrato;
    QString termo;
    QDate data;
    QDate encerramento;
    Currency valor;
    QString historico;
    QString tipoTce;
    QDate fimDaVigencia;
    Currency valorDoContrato;
    Value anulacao;
    ChaveDoContrato chave;
    QString cpf;
    bool enviado = false;

    bool ProrrogaOPrazo() const { return historico.toUpper().startsWith("PRORROG") && termo != kTermoDeCancelamento; }
    bool AlteraOValor() const {
        const bool alteracao = tipoTce == "10" || historico == "ACRÉSCIMO" || historico == "DIMINUIÇÃO";
        return !valor.IsZero() && !historico.contains("RESCIS") && alteracao && termo != kTermoDeCancelamento;
    }
    bool Cancela() const { return valor.IsNegative() && termo == kTermoDeCancelamento; }
};

// A term number 00003/20 is the court's 0003.
QString Sequencia(const QString& termo) {
    return termo.mid(1, 4);
}

} // namespace

Aditamentos::Aditamentos(Remessa& remessa) {
    CarregaAditamentos(remessa);
    CarregaApostilamentos(remessa);
}

void Aditamentos::CarregaAditamentos(Remessa& remessa) {
    const std::vector<Aditamento> lidos = remessa.Carrega(kAditamentos, [](const db::Row& row) {
        return Aditamento{.contrato = row.Text("CONTRATO"),
                          .termo = row.Text("TERMO"),
                          .data = row.Date("DTLAN"),
                          .encerramento = row.Date("DATAENCERRAMENTO"),
                          .valor = row.Money("VALOR"),
                          .historico = row.Text("TIPOHIST"),
                          .tipoTce = row.Text("TIPO_TCE"),
                          .fimDaVigencia = row.Date("VIGENF"),
                          .valorDoContrato = row.Money("VALCON"),
                          .anulacao = row["NUMANU"],
                          .chave = LeChave(row),
                          .cpf = row.Text("CPF"),
                          .enviado = row.Int("ENVIADO") == 1};
    });

    // What the contract was worth with its amendments up to a day: all of them, or all but one.
    const auto valorAte = [&](const Aditamento& de, QDate dia, const QString& excetoOTermo) {
        Currency valor = de.valorDoContrato;
        for (const Aditamento& z : lidos) {
            if (z.contrato == de.contrato && z.data <= dia && z.termo != excetoOTermo)
                valor += z.valor;
        }
        return valor;
    };
    for (const Aditamento& a : lidos) {
        if (!a.enviado || !remessa.periodo.Contains(a.data))
            continue;
        if (a.ProrrogaOPrazo()) {
            const Value prazo = a.encerramento.isValid() && a.fimDaVigencia.isValid()
                                    ? Value(a.fimDaVigencia.daysTo(a.encerramento))
                                    : Value();
            prorrogacoes_.emplace(a.chave, Prorrogacao{Sequencia(a.termo), a.data, prazo, a.encerramento, a.cpf});
        }
        if (a.AlteraOValor()) {
            alteracoes_.emplace(a.chave, AlteracaoDeValor{.termo = Sequencia(a.termo),
                                                          .data = a.data,
                                                          .anterior = valorAte(a, a.data, a.termo),
                                                          .valor = a.valor,
                                                          .novo = valorAte(a, a.data, {}),
                                                          .cpf = a.cpf});
        }
        if (a.Cancela()) {
            cancelamentos_.emplace(a.chave,
                                   Cancelamento{a.anulacao, a.data, -a.valor, valorAte(a, remessa.periodo.last, {})});
        }
    }
}

void Aditamentos::CarregaApostilamentos(Remessa& remessa) {
    struct Lido {
        ChaveDoContrato chave;
        QString grupo; // Apostilles add up over contracts of the same number, whatever their year.
        Currency valorDoContrato;
        QString termo;
        QDate data;
        Currency valor;
        QString tipo;
        QString descricao;
        QString cpf;
        bool enviado = false;
    };
    const std::vector<Lido> lidos = remessa.Carrega(kApostilamentos, [](const db::Row& row) {
        const QString numero = row.OptionalText("CONTRATONUM").value_or(row.Text("CODIGO").left(4));
        return Lido{.chave = LeChave(row),
                    .grupo = numero + '|' + row.Text("CODORGAO") + '|' + row.Text("CODUNIDADE"),
                    .valorDoContrato = row.Money("VALCON"),
                    .termo = row.Text("TERMO"),
                    .data = row.Date("DTLAN"),
                    .valor = row.Money("VALOR"),
                    .tipo = row.Text("TIPO_APOSTILA").trimmed(),
                    .descricao = row.Text("DESCRICAO"),
                    .cpf = row.Text("CPF"),
                    .enviado = row.Int("ENVIADO") == 1};
    });

    std::vector<std::pair<ChaveDoContrato, Apostilamento>> doMes;
    for (const Lido& a : lidos) {
        if (!a.enviado || !remessa.periodo.Contains(a.data))
            continue;
        Currency anterior = a.valorDoContrato;
        Currency contratual = a.valorDoContrato;
        for (const Lido& z : lidos) {
            if (z.grupo != a.grupo)
                continue;
            if (z.data < a.data && z.termo != a.termo)
                anterior += z.valor;
            if (z.data <= a.data)
                contratual += z.valor;
        }
        doMes.emplace_back(a.chave, Apostilamento{.tipo = a.tipo,
                                                  .sequencia = Sequencia(a.termo),
                                                  .data = a.data,
                                                  .anterior = anterior,
                                                  .valor = a.valor,
                                                  .descricao = a.descricao,
                                                  .contratual = contratual,
                                                  .cpf = a.cpf});
    }
    std::ranges::stable_sort(doMes, {}, [](const auto& par) { return std::tie(par.first, par.second.sequencia); });
    for (auto& [chave, apostilamento] : doMes)
        apostilamentos_.emplace(chave, std::move(apostilamento));
}

void Aditamentos::Escreve(Arquivo& arquivo, const ChaveDoContrato& chave, bool eventoDeCancelamento) const {
    const Campo contrato = Junta({N(2, chave.orgao), N(2, chave.unidade), N(20, chave.numero), N(4, chave.ano)});
    const Campo ajuste = N(1, 1);
    for (const auto& [_, p] : DoContrato(prorrogacoes_, chave)) {
        arquivo.EscreveLinha(21, {contrato, ajuste, N(4, p.termo), DSBarra(p.data), N(4, p.prazo),
                                  DSBarra(p.novoTermino), N(11, p.cpf), Brancos(867)});
    }
    for (const auto& [_, a] : DoContrato(alteracoes_, chave)) {
        arquivo.EscreveLinha(22, {contrato, ajuste, N(4, a.termo), DSBarra(a.data), V(13, a.anterior),
                                  V(13, a.valor.IsPositive() ? a.valor : Currency()),
                                  V(13, a.valor.IsNegative() ? -a.valor : Currency()), V(13, a.novo),
                                  N(11, SoNumeros(a.cpf)), Brancos(827)});
    }
    if (eventoDeCancelamento) {
        for (const auto& [_, c] : DoContrato(cancelamentos_, chave)) {
            arquivo.EscreveLinha(23, {contrato, ajuste, N(4, c.termo), DSBarra(c.data), DSBarra(c.data), V(13, c.valor),
                                      V(13, c.contratoNoFimDoMes), Brancos(856)});
        }
    }
    static const QStringList kTipos = {"1", "2", "3"};
    for (const auto& [_, a] : DoContrato(apostilamentos_, chave)) {
        if (!kTipos.contains(a.tipo))
            arquivo.RegistraErro(kTipoDeApostilamento, {chave.numero, chave.ano});
        const char* alteracao = a.valor.IsPositive() ? "01" : a.valor.IsNegative() ? "02" : "03";
        // Without the kind of agreement, and with the signer's number as typed: the court reads record 24 so.
        arquivo.EscreveLinha(
            24, {contrato, N(1, a.tipo), N(4, a.sequencia), DSBarra(a.data), V(13, a.anterior), N(2, alteracao),
                 S(300, a.descricao), V(13, a.valor), V(13, a.contratual), S(11, a.cpf), Brancos(538)});
    }
}

} // namespace sicom
