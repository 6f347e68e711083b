#include "demo/events/exercicio.h"
#include "demo/events/situacao.h"

namespace demo {
namespace {

// An account whose balance passes whole to another.
struct Passagem {
    const char* de;
    const char* para;
};

// In December the year's carried commitments join those of earlier years, to make room for the next inscription.
constexpr Passagem kRestosDoAno[] = {{"531100000", "531200000"}, {"532100000", "532200000"}};

// What was paid or cancelled of them, and the funds that were used up.
constexpr Passagem kBaixas[] = {{"631400000", "531200000"},
                                {"631990000", "531200000"},
                                {"632200000", "532200000"},
                                {"632990000", "532200000"},
                                {"821140000", "721100000"}};

// Debits less credits of an account, by source of funds.
std::vector<std::pair<Fields, Currency>> SaldosPorFonte(Books& books, int empresa, const QString& balco) {
    return books.Database().Load(R"(
        SELECT TRIM(FONGRUPO) || TRIM(FONCODIGO) || TRIM(VINGRUPO) AS FONTE, SUM(DEBIT - CREDI) AS SALDO
        FROM CONDIA_TCE
        WHERE UG = :empresa AND BALCO = :balco
        GROUP BY 1
        ORDER BY 1)",
                                 {{"empresa", empresa}, {"balco", balco}}, [](const db::Row& row) {
                                     return std::pair(ColunasDaFonte(row.Text("FONTE")), row.Money("SALDO"));
                                 });
}

// One entity's entries of 31 December.
class Encerramento {
public:
    Encerramento(Books& books, int empresa) : books_(books), empresa_(empresa) {}

    void Encerrar() {
        Lancamento dezembro = Novo(Momento::Rotina, "Transferência dos restos a pagar para exercícios anteriores");
        Passar(dezembro, kRestosDoAno);

        Lancamento inscricao = Novo(Momento::Inscricao, "Inscrição de restos a pagar");
        PostarCredito(inscricao, postings::kInscricaoNaoProcessada);
        PostarCredito(inscricao, postings::kInscricaoProcessada);

        Lancamento baixa =
            Novo(Momento::FimDeExercicio, "Baixa dos restos a pagar executados e dos recursos utilizados");
        PostarCredito(baixa, postings::kRestoQueSeProcessou);
        Passar(baixa, kBaixas);

        ZerarContasDoAno();
    }

private:
    Lancamento Novo(Momento momento, const QString& historico) {
        return {books_, {empresa_, books_.Dia(12, 31), "ENCERRAMENTO", historico, momento}};
    }

    void Passar(Lancamento& lancamento, std::span<const Passagem> passagens) {
        for (const Passagem& passagem : passagens) {
            for (const auto& [fonte, saldo] : SaldosPorFonte(books_, empresa_, passagem.de))
                lancamento.Post({passagem.para, fonte}, {passagem.de, fonte}, saldo);
        }
    }

    // Posts, source by source, the whole credit balance of the first account that the postings debit.
    void PostarCredito(Lancamento& lancamento, postings::Postings partidas) {
        for (const auto& [fonte, saldo] : SaldosPorFonte(books_, empresa_, partidas.front().debit))
            lancamento.Post(partidas, -saldo, fonte);
    }

    // The budget's accounts cancel one another; costs and income leave the year's result.
    void ZerarContasDoAno() {
        const auto saldos = books_.Database().Load(
            R"(
            SELECT C.BALCO, (SELECT SUM(L.DEBIT - L.CREDI) FROM CONDIA_TCE L WHERE L.UG = :empresa AND L.BALCO = C.BALCO) AS SALDO
            FROM CONPLA_TCE C
            WHERE C.TIPO = 'A' AND C.ENCERRA = 14
            ORDER BY C.BALCO)",
            {{"empresa", empresa_}},
            [](const db::Row& row) { return std::pair(row.Text("BALCO"), row.Money("SALDO")); });

        Lancamento lancamento = Novo(Momento::Encerramento, "Encerramento do orçamento e apuração do resultado");
        std::map<QString, Currency> resultados;
        for (const auto& [balco, saldo] : saldos) {
            lancamento.Line({balco}, -saldo);
            if (balco < "5")
                resultados[balco[4] == u'2' ? "237120100" : "237110100"] += saldo;
        }
        for (const auto& [balco, resultado] : resultados)
            lancamento.Line({balco}, resultado);
    }

    Books& books_;
    int empresa_;
};

std::vector<SaldoBancario> SaldosBancarios(Books& books) {
    std::vector<SaldoBancario> saldos;
    for (const ContaBancaria& conta : books.Bancos()) {
        const db::Row& row =
            books.ReadOne("SELECT SUM(CREDI - DEBIT) AS SALDO FROM ORDCAI WHERE CONTAD = ?", {conta.contad}, "conta");
        saldos.push_back({conta, row.Money("SALDO")});
    }
    return saldos;
}

std::vector<Resto> Restos(Books& books) {
    std::vector<Resto> restos;
    for (const db::Row& row : books.Database().Query(R"(
            SELECT E.PKEMP, COALESCE(E.VAORIGINAL, E.VADEM) AS ORIGINAL,
                   (SELECT MAX(L.DATAE) FROM LIQUIDACAO L WHERE L.PKEMP = E.PKEMP AND L.VADEM > 0) AS LIQUIDACAO
            FROM DESPES E
            WHERE E.PKEMPA IS NULL
              AND E.VAPAG < E.VADEM + COALESCE((SELECT SUM(A.VADEM) FROM DESPES A WHERE A.PKEMPA = E.PKEMP), 0)
            ORDER BY E.DATAE, E.PKEMP)")) {
        const Situacao situacao = LerSituacao(books, row.Int("PKEMP"));
        const auto carry = [&](Currency valor, QDate liquidacao) {
            if (valor.IsPositive()) {
                restos.push_back({situacao.empenho.numero, situacao.data, situacao.ficha, situacao.credor,
                                  situacao.historico, row.Money("ORIGINAL"), valor, liquidacao,
                                  situacao.empenho.pkemp});
            }
        };
        carry(situacao.liquidado - situacao.pago, row.Date("LIQUIDACAO"));
        carry(situacao.empenhado - situacao.liquidado, {});
    }
    return restos;
}

// The permanent accounts and the controls of potential acts. The financial ones follow from the registers.
std::vector<SaldoContabil> SaldosContabeis(Books& books) {
    return books.Database().Load(
        R"(
        SELECT L.UG, TRIM(L.BALCO) || COALESCE(' ' || L.ISF, '') AS BALCO, IIF(L.TAG = 3, L.CODIF, NULL) AS CREDOR,
               SUM(L.DEBIT - L.CREDI) AS SALDO
        FROM CONDIA_TCE L
        JOIN CONPLA_TCE C ON C.BALCO = L.BALCO
        WHERE COALESCE(L.ISF, C.IDENTIFICADOR_SUP_FINAN) = 'P' OR C.N2 IN ('710000000', '810000000')
        GROUP BY 1, 2, 3
        HAVING SUM(L.DEBIT - L.CREDI) <> 0
        ORDER BY 1, 2, 3)",
        [](const db::Row& row) {
            return SaldoContabil{row.Int("UG"), row.Text("BALCO"), row.Money("SALDO"), row.OptionalInt("CREDOR")};
        });
}

} // namespace

void EncerrarExercicio(Books& books) {
    Require(!books.Database().Exists("SELECT 1 FROM FINAL"), "O exercício já foi encerrado.");
    for (const int empresa : books.Empresas())
        Encerramento(books, empresa).Encerrar();
    books.Insert("FINAL", {{"DATA", books.Dia(12, 31).toString("dd/MM/yyyy")}});
}

Posicao PosicaoFinal(Books& books) {
    return {SaldosBancarios(books), SaldosExtras(books), Restos(books), SaldosContabeis(books)};
}

} // namespace demo
