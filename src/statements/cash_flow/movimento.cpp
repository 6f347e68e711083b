#include "statements/cash_flow/movimento.h"

#include "core/util/text.h"
#include "statements/cash_flow/classificacao.h"
#include "statements/ledger/razao.h"

namespace statements {
namespace {

db::Parameters Recorte(const Contexto& contexto, const QString& colunaDaEntidade, db::Parameters outros = {}) {
    outros.insert(outros.end(), {{"inicio", contexto.periodo.first},
                                 {"fim", contexto.periodo.last},
                                 {"entidades", contexto.entidades.Condicao(colunaDaEntidade)}});
    return outros;
}

constexpr auto kReceitas = R"(
    SELECT R.EXTRA, R.CODRE, R.BALCO, T.CODRE AS DEDUZIDA, X.BALCO_TCE AS CONTA_EXTRA, A.BALCO_TCE AS CONTA_BANCARIA,
           M.VALOR
    FROM (SELECT FICHA, FICHADEDUZ, CONTAD, SUM(VAREC) AS VALOR
          FROM RECEIT WHERE DTLAN BETWEEN :inicio AND :fim GROUP BY 1, 2, 3) M
    LEFT JOIN DESCON_DETALHE A ON A.CONTAD = M.CONTAD
    LEFT JOIN RECDIS R ON R.FICHA = M.FICHA
    LEFT JOIN RECDIS T ON T.FICHA = M.FICHADEDUZ
    LEFT JOIN EXTRA X ON X.EMPRESA = R.EMPRESA AND X.EXTRA = R.FICHA_EXTRA
    WHERE A.CONTAD IS NOT NULL AND R.EXTRA IN ('N', 'S') AND :entidades)";

// Gives the losses on the pension fund's investments (1149). They are booked as an extra-budget receipt and payment
// although no cash moves, so from 2017 they come off both sides.
Currency LeReceitas(const Contexto& contexto, bool retiraAplicacaoRPPS, MovimentoDeCaixa& movimento) {
    Currency perdasDoRPPS;
    for (const db::Row& row : contexto.livros.Query(kReceitas, Recorte(contexto, "R.EMPRESA"))) {
        const ReceitaArrecadada receita{row.OptionalText("CODRE"), row.OptionalText("DEDUZIDA"),
                                        row.Text("CONTA_BANCARIA").startsWith(u"111"), row.Money("VALOR")};
        if (contexto.excluiIntra && !receita.codre.NotLike({"7%", "8%"}))
            continue;
        if (row.Text("EXTRA") == u"N") {
            movimento.receitas.push_back(receita);
        } else if (receita.emCaixa || !retiraAplicacaoRPPS) {
            if (Codigo(row.OptionalText("BALCO")).NotLike({"3237%"}))
                movimento.ingressosExtra += receita.valor;
            if (contexto.exercicio >= 2017 && row.Text("CONTA_EXTRA").startsWith(u"1149"))
                perdasDoRPPS += receita.valor;
        }
    }
    return perdasDoRPPS;
}

// Neither carried commitments (3211) nor transfers (3237).
constexpr auto kPagamentosExtra = R"(
    SELECT SUM(A.VALOR)
    FROM RATEIO_PAGAMENTO A
    JOIN DESPES E ON E.PKEMP = A.PKEMP
    JOIN DESDIS R ON R.FICHA = E.FICHA
    WHERE R.EXTRA = 'S' AND R.BALCO NOT LIKE '3211%' AND R.BALCO NOT LIKE '3237%'
      AND A.DTLAN BETWEEN :inicio AND :fim AND :entidades)";

constexpr auto kTransferenciasBancarias = R"(
    SELECT SUM(IIF(B.BALCO_TCE LIKE '111%' AND A.BALCO_TCE NOT LIKE '111%', T.VALOR, 0)) AS RESGATES,
           SUM(IIF(A.BALCO_TCE LIKE '111%' AND B.BALCO_TCE NOT LIKE '111%', T.VALOR, 0)) AS APLICACOES
    FROM TRANSFERENCIA T
    JOIN DESCON_DETALHE A ON A.CONTAD = T.CONTADORIGEM
    JOIN DESCON_DETALHE B ON B.CONTAD = T.CONTADDESTINO
    LEFT JOIN DESCON C ON C.CONTA = A.CONTA
    WHERE T.DTLAN BETWEEN :inicio AND :fim AND :entidades)";

void LeTransferenciasBancarias(const Contexto& contexto, MovimentoDeCaixa& movimento) {
    for (const db::Row& row : contexto.livros.Query(kTransferenciasBancarias, Recorte(contexto, "C.EMPRESA"))) {
        movimento.resgatesDoRPPS = row.Money("RESGATES");
        movimento.aplicacoesDoRPPS = row.Money("APLICACOES");
    }
}

// The rows that the pass sums: the period's payments and financial transfers, and the cash before it.
constexpr auto kDoFluxo = R"(
    CASE WHEN BALCO LIKE '6%' THEN
             (BALCO LIKE '6221304%' OR BALCO LIKE '6314%' OR BALCO LIKE '6322%')
             AND IE < 33 AND DATAE BETWEEN :inicio AND :fim
         WHEN BALCO LIKE '451%' OR BALCO LIKE '351%' THEN IE <= 33 AND DATAE BETWEEN :inicio AND :fim
         ELSE DATAE <= :abertura AND :caixa END
    AND :entidades AND :intra)";

// One pass over the ledger.
constexpr auto kLancamentos = R"(
    SELECT M.*, P.TITCO, COALESCE(M.ISF, P.IDENTIFICADOR_SUP_FINAN) AS INDICADOR, UPPER(F.NOME) AS NOME_FUNCAO
    FROM (SELECT BALCO, IE, ISF, CDCATEC, CDFUNCAO, CDSUBFUNCAO, CODRE, EVENTO, SUM(CREDI) - SUM(DEBIT) AS CREDOR
          FROM CONDIA_TCE
          WHERE :doFluxo
          GROUP BY 1, 2, 3, 4, 5, 6, 7, 8) M
    LEFT JOIN CONPLA_TCE P ON P.BALCO = M.BALCO
    LEFT JOIN TABFUNCAO F ON F.FUNCAO = M.CDFUNCAO
    WHERE P.BALCO IS NOT NULL)";

// The same pass, which on its way also brings the payments that lack their codes. Each comes on a row of its own,
// since its columns SEQUENCIA to NDOC are null on every other row; DO_FLUXO tells whether it also counts in the sums.
constexpr auto kLancamentosEPagamentosSemCodigos = R"(
    SELECT M.*, P.TITCO, P.BALCO AS DO_PLANO, COALESCE(M.ISF, P.IDENTIFICADOR_SUP_FINAN) AS INDICADOR,
           UPPER(F.NOME) AS NOME_FUNCAO
    FROM (SELECT BALCO, IE, ISF, CDCATEC, CDFUNCAO, CDSUBFUNCAO, CODRE, EVENTO, IIF(:doFluxo, 1, 0) AS DO_FLUXO,
                 IIF(:semCodigos, SEQUENCIA, NULL) AS SEQUENCIA, IIF(:semCodigos, UG, NULL) AS UG,
                 IIF(:semCodigos, ANO_DOC, NULL) AS ANO_DOC, IIF(:semCodigos, NDOC, NULL) AS NDOC,
                 SUM(CREDI) - SUM(DEBIT) AS CREDOR
          FROM CONDIA_TCE
          WHERE :doFluxo OR :semCodigos
          GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13) M
    LEFT JOIN CONPLA_TCE P ON P.BALCO = M.BALCO
    LEFT JOIN TABFUNCAO F ON F.FUNCAO = M.CDFUNCAO
    WHERE P.BALCO IS NOT NULL OR M.SEQUENCIA IS NOT NULL)";

struct LeituraDoRazao {
    std::vector<LancamentoDeCaixa> lancamentos;
    Currency caixaInicial;
    std::vector<PagamentoSemCodigos> semCodigos;
};

// The columns by which the pass groups its rows.
using Grupo = std::array<std::optional<QString>, 8>;

Grupo GrupoDe(const db::Row& row) {
    Grupo grupo;
    std::ranges::transform(std::array{"BALCO", "IE", "ISF", "CDCATEC", "CDFUNCAO", "CDSUBFUNCAO", "CODRE", "EVENTO"},
                           grupo.begin(), [&row](const char* coluna) { return row.OptionalText(coluna); });
    return grupo;
}

// Adds the entries of one group of codes: those of cash go to the opening cash, when their indicator is financial.
void Acrescenta(LeituraDoRazao& razao, std::map<Grupo, std::size_t>& grupos, const Grupo& codigos,
                const QString& indicador, LancamentoDeCaixa lancamento) {
    if (lancamento.conta.Texto().startsWith(u"11")) {
        if (indicador == u"F")
            razao.caixaInicial -= lancamento.credor;
        return;
    }
    const auto [grupo, novo] = grupos.try_emplace(codigos, razao.lancamentos.size());
    if (novo)
        razao.lancamentos.push_back(std::move(lancamento));
    else
        razao.lancamentos[grupo->second].credor += lancamento.credor;
}

// With `semCodigos` the pass also picks those payments out. One that also counts in the sums is added to the entry of
// its group, so that the entries are the same as those of the pass that does not pick them.
LeituraDoRazao LeLancamentos(const Contexto& contexto, bool retiraAplicacaoRPPS,
                             const std::optional<db::Condition>& semCodigos) {
    const Period& periodo = contexto.periodo;
    const db::Condition doFluxo(db::Sql(
        kDoFluxo, Recorte(contexto, "UG",
                          {{"abertura", AbreOAno(periodo) ? periodo.first : periodo.first.addDays(-1)},
                           {"caixa", db::Condition(retiraAplicacaoRPPS ? "BALCO LIKE '111%'"
                                                                       : "BALCO LIKE '111%' OR BALCO LIKE '114%'")},
                           {"intra", contexto.excluiIntra ? db::Condition("COALESCE(CDCATEC, '') NOT LIKE '____91%'")
                                                          : db::Condition()}})));
    const db::Sql sql =
        semCodigos ? db::Sql(kLancamentosEPagamentosSemCodigos, {{"doFluxo", doFluxo}, {"semCodigos", *semCodigos}})
                   : db::Sql(kLancamentos, {{"doFluxo", doFluxo}});
    LeituraDoRazao razao;
    std::map<Grupo, std::size_t> grupos;
    for (const db::Row& row : contexto.livros.Query(sql)) {
        if (semCodigos && !row.IsNull("SEQUENCIA"))
            razao.semCodigos.push_back({row.Int64("SEQUENCIA"), row.Int("UG"), row.Text("ANO_DOC"), row.Text("NDOC")});
        if (semCodigos && (row.Int("DO_FLUXO") == 0 || row.IsNull("DO_PLANO")))
            continue;
        Acrescenta(razao, grupos, GrupoDe(row), row.Text("INDICADOR"),
                   {.conta = row.OptionalText("BALCO"),
                    .titulo = row.OptionalText("TITCO"),
                    .ie = row.Int("IE"),
                    .catec = row.OptionalText("CDCATEC"),
                    .funcao = row.OptionalText("CDFUNCAO"),
                    .nomeDaFuncao = row.Text("NOME_FUNCAO"),
                    .subfuncao = row.OptionalText("CDSUBFUNCAO"),
                    .codre = row.OptionalText("CODRE"),
                    .evento = row.OptionalText("EVENTO"),
                    .credor = row.Money("CREDOR")});
    }
    return razao;
}

// The names of the functions of government, as the server joins them with CDFUNCAO: by number when the table keeps
// them as numbers, else by their text without trailing blanks.
class NomesDasFuncoes {
public:
    explicit NomesDasFuncoes(db::Connection& livros) {
        db::Rows rows = livros.Query("SELECT FUNCAO, UPPER(NOME) AS NOME FROM TABFUNCAO");
        numeros_ = rows.Columns().front().type == Value::Type::Integer;
        for (const db::Row& row : rows)
            nomes_.emplace(Chave(row.At(0)), row.Text("NOME"));
    }

    QString Nome(const Value& funcao) const {
        if (funcao.IsNull())
            return {};
        const auto nome = nomes_.find(Chave(funcao));
        return nome == nomes_.end() ? QString() : nome->second;
    }

private:
    QString Chave(const Value& valor) const {
        return numeros_ ? QString::number(valor.Int64()) : TrimDireita(valor.Text());
    }

    bool numeros_ = false;
    std::map<QString, QString> nomes_;
};

// The same pass cut from the run's ledger, which holds these entries by their codes, when it was read for these days
// from 1 January. The kinds of row that the pass sums, as kDoFluxo chooses them; the chart and the functions' names
// are joined here.
std::optional<LeituraDoRazao> LeLancamentosDoRazao(const Contexto& contexto, bool retiraAplicacaoRPPS,
                                                   const std::optional<db::Condition>& semCodigos) {
    if (!contexto.razao || !AbreOAno(contexto.periodo))
        return std::nullopt;
    const auto somas = contexto.razao->CodigosJaLidos(contexto.livros, contexto.periodo);
    if (!somas)
        return std::nullopt;
    struct DoPlano {
        std::optional<QString> titulo;
        QString indicador;
    };
    std::map<QString, DoPlano> plano;
    for (const db::Row& row : contexto.livros.Query("SELECT BALCO, TITCO, IDENTIFICADOR_SUP_FINAN FROM CONPLA_TCE"))
        plano.emplace(TrimDireita(row.Text("BALCO")),
                      DoPlano{row.OptionalText("TITCO"), row.Text("IDENTIFICADOR_SUP_FINAN")});
    const NomesDasFuncoes funcoes(contexto.livros);
    const auto comeca = [](const QString& conta, std::initializer_list<const char16_t*> prefixos) {
        return std::ranges::any_of(prefixos, [&](const char16_t* prefixo) { return conta.startsWith(prefixo); });
    };
    LeituraDoRazao razao;
    std::map<Grupo, std::size_t> grupos;
    for (const RazaoCompartilhado::Soma& soma : *somas) {
        const std::vector<Value>& c = soma.chave;
        const Value &balco = c[0], &tipo = c[1], &isf = c[2], &dia = c[3], &ug = c[4], &catec = c[5], &funcao = c[6],
                    &subfuncao = c[7], &codre = c[8], &evento = c[9];
        if (balco.IsNull())
            continue;
        const QString conta = balco.Text();
        // Entries of no kind fail every comparison of IE.
        const bool temTipo = !tipo.IsNull();
        const int ie = tipo.Int();
        const bool doPeriodo = static_cast<Dia>(dia.Int()) != Dia::AntesDoExercicio;
        const bool ateAAbertura = static_cast<Dia>(dia.Int()) != Dia::AposAbertura;
        const bool doFluxo =
            conta.startsWith(u'6') ? comeca(conta, {u"6221304", u"6314", u"6322"}) && temTipo && ie < 33 && doPeriodo
            : comeca(conta, {u"451", u"351"})
                ? temTipo && ie <= 33 && doPeriodo
                : ateAAbertura && (comeca(conta, {u"111"}) || (!retiraAplicacaoRPPS && comeca(conta, {u"114"})));
        const auto& membros = contexto.entidades.Membros();
        const bool daEntidade =
            contexto.entidades.Consolidado() || (!ug.IsNull() && std::ranges::binary_search(membros, ug.Int()));
        const QString natureza = catec.Text();
        const bool intra = natureza.size() >= 6 && natureza.mid(4, 2) == u"91";
        const auto doPlano = plano.find(TrimDireita(conta));
        if (!doFluxo || !daEntidade || (contexto.excluiIntra && intra) || doPlano == plano.end())
            continue;
        const Grupo codigos{balco.OptionalText(), tipo.OptionalText(),   isf.OptionalText(),
                            catec.OptionalText(), funcao.OptionalText(), subfuncao.OptionalText(),
                            codre.OptionalText(), evento.OptionalText()};
        Acrescenta(razao, grupos, codigos, isf.OptionalText().value_or(doPlano->second.indicador),
                   {.conta = balco.OptionalText(),
                    .titulo = doPlano->second.titulo,
                    .ie = ie,
                    .catec = catec.OptionalText(),
                    .funcao = funcao.OptionalText(),
                    .nomeDaFuncao = funcoes.Nome(funcao),
                    .subfuncao = subfuncao.OptionalText(),
                    .codre = codre.OptionalText(),
                    .evento = evento.OptionalText(),
                    .credor = soma.creditos - soma.debitos});
    }
    if (semCodigos) {
        for (const db::Row& row :
             contexto.livros.Query("SELECT SEQUENCIA, UG, ANO_DOC, NDOC FROM CONDIA_TCE WHERE :semCodigos",
                                   {{"semCodigos", *semCodigos}}))
            razao.semCodigos.push_back({row.Int64("SEQUENCIA"), row.Int("UG"), row.Text("ANO_DOC"), row.Text("NDOC")});
    }
    return razao;
}

// The pass over the ledger brings the payments to complete, so that in the usual case the ledger is read once. The
// codes that their completion writes move them to other lines: then it is read again, and the run's ledger no longer
// gives the pass. In RO the completion needs no pass before it.
LeituraDoRazao LeLancamentosClassificados(const Contexto& contexto, bool retiraAplicacaoRPPS) {
    contexto.progress.Begin("Classificando os pagamentos de restos a pagar");
    const ClassificacaoDosPagamentos classificacao(contexto);
    if (classificacao.PelasFichas()) {
        classificacao.CompletaPelasFichas();
        if (contexto.razao)
            contexto.razao->EsqueceCodigos();
        return LeLancamentos(contexto, retiraAplicacaoRPPS, std::nullopt);
    }
    const db::Condition semCodigos = classificacao.SemCodigos();
    std::optional<LeituraDoRazao> doRazao = LeLancamentosDoRazao(contexto, retiraAplicacaoRPPS, semCodigos);
    LeituraDoRazao razao = doRazao ? std::move(*doRazao) : LeLancamentos(contexto, retiraAplicacaoRPPS, semCodigos);
    if (classificacao.CompletaPelosEmpenhos(razao.semCodigos)) {
        if (contexto.razao)
            contexto.razao->EsqueceCodigos();
        razao = LeLancamentos(contexto, retiraAplicacaoRPPS, std::nullopt);
    }
    return razao;
}

} // namespace

MovimentoDeCaixa LeMovimentoDeCaixa(const Contexto& contexto, bool retiraAplicacaoRPPS) {
    LeituraDoRazao razao = LeLancamentosClassificados(contexto, retiraAplicacaoRPPS);
    contexto.progress.Begin("Lendo o movimento de caixa");
    MovimentoDeCaixa movimento{.lancamentos = std::move(razao.lancamentos), .caixaInicial = razao.caixaInicial};
    const Currency perdasDoRPPS = LeReceitas(contexto, retiraAplicacaoRPPS, movimento);
    movimento.ingressosExtra -= perdasDoRPPS;
    movimento.desembolsosExtra =
        contexto.livros.Scalar(kPagamentosExtra, Recorte(contexto, "R.EMPRESA")).Money() - perdasDoRPPS;
    if (retiraAplicacaoRPPS)
        LeTransferenciasBancarias(contexto, movimento);
    return movimento;
}

} // namespace statements
