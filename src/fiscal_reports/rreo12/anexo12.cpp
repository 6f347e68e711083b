#include "fiscal_reports/rreo12/anexo12.h"

#include "core/dm.h"
#include "core/util/text.h"
#include "fiscal_reports/model/ciclo.h"
#include "fiscal_reports/model/gravacao.h"
#include "fiscal_reports/readers/livros.h"
#include "fiscal_reports/rreo12/catalogo.h"
#include "fiscal_reports/rreo12/medicao.h"
#include "fiscal_reports/rreo12/percentual.h"
#include "platform/base/progress.h"
#include "platform/db/connection.h"

#include <QScopeGuard>

namespace fiscal_reports::rreo12 {
namespace {

// What CALCULA_APAGAR leaves payable at a day of the commitments of one year on budget sheets, by the sheet's
// source; and the bank balances of the accounts' parts, by source.
struct PorFonte {
    Codigo fonte;
    Codigo tipoMsc;
    Currency naoProcessado;
    Currency processado;
    bool saude = false; // of function 10; for the bank, an account of DESCON
};

// `codigo` = `texto` as SQL compares them: a null equals nothing, and trailing blanks do not count.
bool IgualNoSql(const Codigo& codigo, QStringView texto) {
    if (!codigo.Like({"%"}))
        return false;
    return TrimDireita(codigo.Texto()) == texto;
}

// A row per sheet and commitment's kind: what the sums by source take of it.
std::vector<PorFonte> APagarDoAno(Livros& livros, QDate dia) {
    std::vector<PorFonte> partes;
    for (const APagar& empenho : livros.LeAPagar(dia)) {
        if (IgualNoSql(empenho.extra, u"N") && empenho.ano == dia.year())
            partes.push_back({empenho.fonte, empenho.tipoMsc, empenho.naoProcessado, empenho.processado,
                              empenho.cfpro.Like({"10%"})});
    }
    return partes;
}

// A part per row: its balance is what the sums by source take of it.
std::vector<PorFonte> CaixaAte(Livros& livros, QDate dia) {
    std::vector<PorFonte> partes;
    for (const ParteDaConta& parte : livros.LePartesDasContas()) {
        if (!parte.dias.empty())
            partes.push_back({parte.fonte, parte.tipoMsc, parte.Ate(dia), {}, parte.naDescon});
    }
    return partes;
}

// The own sources of the apuração: '1.211%', or '1.001%' of TIPO_MSC 'SD' (RO: any first digit), a null TIPO_MSC
// taken as `semTipo`.
bool Propria(const PorFonte& parte, bool ro, const char* semTipo) {
    const Mascara vinculada({ro ? "_.211%" : "1.211%"});
    const Mascara livre({ro ? "_.001%" : "1.001%"});
    const QString tipo = parte.tipoMsc.Like({"%"}) ? parte.tipoMsc.Texto() : QString::fromUtf8(semTipo);
    return vinculada.Aceita(parte.fonte) || (livre.Aceita(parte.fonte) && tipo == u"SD");
}

Currency DaLinha(LinhasDoAnexo& linhas, int codigo, const char* coluna) {
    const Row* linha = linhas.Acha(codigo);
    return linha ? linha->Money(coluna) : Currency();
}

void EscreveNaLinha(LinhasDoAnexo& linhas, int codigo, const char* coluna, Currency valor) {
    if (Row* linha = linhas.Acha(codigo))
        linha->Set(coluna, valor);
}

void RemoveLinha(LinhasDoAnexo& linhas, int codigo) {
    linhas.Tabela().RemoveIf([&](const Row& linha) { return linha.Int("CODIGO") == codigo; });
}

} // namespace

// Fills the "SQL" lines, each by its group's query.
class TDM_RREO_ANEXO12::Medidor {
public:
    Medidor(const TDM_RREO_ANEXO12& modulo, Livros& livros, LinhasDoAnexo& linhas)
        : modulo_(modulo), livros_(livros), linhas_(linhas) {}

    void operator()(Consulta consulta, const Linha<Medida>& linha, Row& calculada) {
        switch (consulta) {
        case Consulta::Receita: MedeReceita(linha, calculada); break;
        case Consulta::Despesa: MedeDespesa(linha, calculada); break;
        case Consulta::Execucao:
            EscreveExecucao(calculada, rreo12::MedeDespesa(livros_.LeDespesas(), linha.medida));
            break;
        case Consulta::Controle: MedeControle(linha, calculada); break;
        case Consulta::DespesaAntiga: MedeDespesaAntiga(linha, calculada); break;
        case Consulta::Relativa:
            MedeDespesaAntiga(linha, calculada);
            PercentuaisDoTotal(calculada, linhas_.Acha(37));
            break;
        case Consulta::DespesaGoias: MedeDespesaAntiga(linha, calculada, true); break;
        case Consulta::RelativaGoias:
            MedeDespesaAntiga(linha, calculada, true);
            PercentuaisDoTotal(calculada, linhas_.Acha(37));
            break;
        }
    }

private:
    void Escreve(Row& linha, const char* coluna, Currency valor) { linhas_.Escreve(linha, coluna, valor); }

    void MedeReceita(const Linha<Medida>& linha, Row& calculada) {
        const ValoresDeReceita valores = rreo12::MedeReceita(livros_.LeReceitas(), linha.medida);
        Escreve(calculada, "DOT_INICIAL", valores.previsto);
        Escreve(calculada, "DOT_ATUAL", valores.atualizado);
        Escreve(calculada, "ACUMULADA", valores.arrecadado);
        calculada.Set("PERC1", Percentual(valores.arrecadado, valores.atualizado));
    }

    void MedeDespesa(const Linha<Medida>& linha, Row& calculada) {
        // The lines of the health totals that only sums fill have no programme.
        if (!linha.medida.programa)
            return;
        const ValoresDeDespesa valores = rreo12::MedeDespesa(livros_.LeDespesas(), linha.medida);
        Escreve(calculada, "DOT_INICIAL", valores.dotacaoInicial);
        Escreve(calculada, "DOT_ATUAL", valores.dotacaoAtualizada);
        EscreveExecucao(calculada, valores);
        if (modulo_.Fechamento())
            Escreve(calculada, "RP_NAO_PROCESSADO", valores.empenhado - valores.liquidado);
        calculada.Set("PERC1", Percentual(valores.empenhado, valores.dotacaoAtualizada));
        calculada.Set("PERC2", Percentual(valores.liquidado, valores.dotacaoAtualizada));
        calculada.Set("PERC3", Percentual(valores.pago, valores.dotacaoAtualizada));
    }

    void MedeDespesaAntiga(const Linha<Medida>& linha, Row& calculada, bool deGoias = false) {
        const ValoresDeDespesa valores = deGoias ? MedeDespesaDeGoias(livros_.LeDespesas(), linha.medida)
                                                 : rreo12::MedeDespesa(livros_.LeDespesas(), linha.medida);
        Escreve(calculada, "DOT_INICIAL", valores.dotacaoInicial);
        Escreve(calculada, "DOT_ATUAL", valores.dotacaoAtualizada);
        Escreve(calculada, "DEMP_ACUMULADA", valores.empenhado);
        Escreve(calculada, "DLIQ_ACUMULADA", valores.liquidado);
        if (modulo_.Fechamento())
            Escreve(calculada, "RP_NAO_PROCESSADO", valores.empenhado - valores.liquidado);
        calculada.Set("PERC1", Percentual(valores.empenhado, valores.dotacaoAtualizada));
        calculada.Set("PERC2", Percentual(valores.liquidado, valores.dotacaoAtualizada));
    }

    void EscreveExecucao(Row& calculada, const ValoresDeDespesa& valores) {
        Escreve(calculada, "DEMP_ACUMULADA", valores.empenhado);
        Escreve(calculada, "DLIQ_ACUMULADA", valores.liquidado);
        Escreve(calculada, "DPAG_ACUMULADA", valores.pago);
    }

    // The opening balance less what was spent of it, in the apuração's column.
    void MedeControle(const Linha<Medida>& linha, Row& calculada) {
        EscreveExecucao(calculada, rreo12::MedeControle(livros_.LeDespesas(), linha.medida, modulo_.ano_));
        Escreve(calculada, "VALOR", calculada.Money("DOT_INICIAL") - calculada.Money(modulo_.ValorAPegar()));
    }

    const TDM_RREO_ANEXO12& modulo_;
    Livros& livros_;
    LinhasDoAnexo& linhas_;
};

TDM_RREO_ANEXO12::TDM_RREO_ANEXO12(TDM& dm, db::Connection& conexao, OpcoesDoAnexo12 opcoes, Progress& progress)
    : dm_(dm), conexao_(conexao), opcoes_(std::move(opcoes)), progress_(progress), parametros_(conexao) {
    ConfereBimestreEDivisor(opcoes_.bimestre, opcoes_.divisor);
    const Cliente cliente = LeCliente(conexao_);
    ano_ = cliente.ano;
    uf_ = cliente.uf;
    nomeCliente_ = cliente.nome;
    // The closed year's books serve only from 2020 on.
    if (ano_ < 2020)
        opcoes_.conexaoAnterior = nullptr;
}

TDM_RREO_ANEXO12::~TDM_RREO_ANEXO12() = default;

bool TDM_RREO_ANEXO12::Fechamento() const {
    return opcoes_.bimestre == 6 || (uf_ == u"GO" && opcoes_.layoutStn == u"N");
}

Livros& TDM_RREO_ANEXO12::LivrosDoCalculo() const {
    return *livros_;
}

bool TDM_RREO_ANEXO12::TemAnoAnterior() const {
    if (ano_ < 2020 || opcoes_.bimestre == 6 || !opcoes_.conexaoAnterior)
        return false;
    try {
        opcoes_.conexaoAnterior->Query("SELECT * FROM CADCLI");
        return true;
    } catch (const std::exception&) {
        // A previous year that does not answer leaves the control values as given.
        return false;
    }
}

void TDM_RREO_ANEXO12::Prepara() {
    temAnoAnterior_ = TemAnoAnterior();
    restosGuardados_ = conexao_.Load(
        db::Sql(R"(
            SELECT CODIGO, RP_NAO_PROCESSADO FROM ANEXO_RREO_12
            WHERE BIMESTRE = :bimestre AND LAYOUT_STN = :layout AND TIPO_RELATORIO = :restos)",
                {{"bimestre", QString::number(opcoes_.bimestre)},
                 {"layout", opcoes_.layoutStn},
                 {"restos", kExecucaoRestos}}),
        [](const db::Row& row) {
            return std::pair(row.Int("CODIGO"), row.OptionalMoney("RP_NAO_PROCESSADO").value_or(Currency()).Rounded());
        });
}

bool TDM_RREO_ANEXO12::CALCULA_ANEXO12(bool comImpressao, bool naoSalva) {
    try {
        Prepara();
        const QString bimestre = QString::number(opcoes_.bimestre);
        const Leiaute leiaute = LeiauteDe(ano_, opcoes_.layoutStn, uf_);
        Catalogo12 catalogo =
            EhAntigo(leiaute) ? LinhasDe2019(leiaute, opcoes_.bimestre) : LinhasDoAnexo12(leiaute, ano_);
        // The execution of the restos is kept from one calculation to the next: added only where none is stored.
        if (!restosGuardados_.empty())
            std::erase_if(catalogo,
                          [](const Linha<Medida>& linha) { return qstrcmp(linha.grupo, kExecucaoRestos) == 0; });
        auto linhas =
            std::make_unique<LinhasDoAnexo>(DefinicaoDoAnexo12(), bimestre, opcoes_.layoutStn, opcoes_.divisor);
        for (const Linha<Medida>& linha : catalogo)
            linhas->Inclui(linha.grupo, linha.codigo, linha.niveis, DescricaoNoAno(linha.descricao, ano_), linha.filtro,
                           linha.impressao);

        progress_.Begin("RREO - Anexo 12");
        Estante propria;
        Livros& livros = (estante_ ? *estante_ : propria).Do(conexao_, opcoes_.fim);
        livros_ = &livros;
        const auto esquece = qScopeGuard([this] { livros_ = nullptr; });
        const auto passo = [this](void (TDM_RREO_ANEXO12::*passo)(LinhasDoAnexo&)) {
            return [this, passo](LinhasDoAnexo& linhas) { (this->*passo)(linhas); };
        };
        const std::vector<Grupo<Consulta>> grupos{
            {{"RECEITA_IMPOSTOS"}, Consulta::Receita, 1},
            {{"DESPESAS_ACOES"}, Consulta::Despesa, 2},
            {{"APURACAO"},
             Consulta::Execucao,
             0,
             [=](LinhasDoAnexo& l) {
                 passo (&TDM_RREO_ANEXO12::calculaApuracao)(l);
                 passo (&TDM_RREO_ANEXO12::calculaControlePercentual)(l);
             }},
            {{"CONTROLE_PERCENTUAL"},
             Consulta::Controle,
             4,
             [=](LinhasDoAnexo& l) {
                 passo (&TDM_RREO_ANEXO12::calculaTotalRestos)(l);
                 passo (&TDM_RREO_ANEXO12::calculaControleRestos)(l);
             }},
            {{"CONTROLE_RESTOS"}, Consulta::Controle, 6},
            {{"RECEITA_FINANCIAMENTO"}, Consulta::Receita, 7},
            {{"DESPESAS_NAO_COMPUTADAS"}, Consulta::Despesa, 8},
            {{"DESPESA_TOTAIS"}, Consulta::Despesa, 9},
        };
        if (leiaute == Leiaute::Nacional || leiaute == Leiaute::Rondonia)
            Calcula(*linhas, catalogo, grupos, SomasDoAnexo12(), OperacoesDoAnexo12(), progress_,
                    Medidor(*this, livros, *linhas));
        else if (leiaute != Leiaute::Nenhum)
            CalculaAntigo(*linhas, catalogo, livros);
        progress_.ThrowIfCancelled();
        if (!naoSalva) {
            const LinhasDoAnexo* conjunto[] = {linhas.get()};
            db::Condition doLayout("LAYOUT_STN = :layout", {{"layout", opcoes_.layoutStn}});
            if (ano_ >= 2020)
                doLayout &= db::Condition("TIPO_RELATORIO <> :restos", {{"restos", kExecucaoRestos}});
            GravaLinhas(conexao_, DefinicaoDoAnexo12(), bimestre, opcoes_.apaga, conjunto, doLayout);
        }
        linhas_ = std::move(linhas);
        if (comImpressao)
            IMPRIMIR();
        return true;
    } catch (const std::exception& erro) {
        dm_.TrataErroBD(erro);
        return false;
    }
}

void TDM_RREO_ANEXO12::CalculaAntigo(LinhasDoAnexo& linhas, const Catalogo12& catalogo, Livros& livros) {
    const bool goias = LeiauteDe(ano_, opcoes_.layoutStn, uf_) == Leiaute::AntigoGoias;
    const Consulta despesa = goias ? Consulta::DespesaGoias : Consulta::DespesaAntiga;
    const std::vector<OperacaoDeSoma> operacoes = OperacoesDe2019(ano_);
    const std::vector<Grupo<Consulta>> grupos{
        {{"RECEITA_APLICACAO"}, Consulta::Receita, 1},
        {{"RECEITAS_ADICIONAIS"}, Consulta::Receita, 2},
        {{"DESPESA_SAUDE"}, despesa, 3},
        {{"DESPESA_NAO_COMPUTADAS"},
         goias ? Consulta::RelativaGoias : Consulta::Relativa,
         0,
         [&](LinhasDoAnexo& l) {
             if (Fechamento())
                 calculaRestosSemCaixaAntigo(l);
             AvaliaSomas(l, 4, SomasDe2019(), operacoes);
             calculaPercentualAplicado(l);
             calculaValorReferente(l);
         }},
    };
    Calcula(linhas, catalogo, grupos, SomasDe2019(), operacoes, progress_, Medidor(*this, livros, linhas));

    // The restos a pagar inscribed, a row for each year, and their total; the second batch is numbered on.
    int codigo = 52;
    int nivel = 1;
    std::array<Currency, 5> total{};
    static constexpr std::array kColunas{"INSCRITOS", "CANCELADOS", "PAGOS", "APAGAR", "PARCELA"};
    for (const RestosDoAno& restos : LeRestosInscritos()) {
        Row& linha =
            linhas.Inclui("RP_INSCRITOS", codigo++, {nivel++, 0, 0}, "Inscritos em " + restos.ano, Filtro::Sql);
        for (size_t coluna = 0; coluna < kColunas.size(); ++coluna) {
            linhas.Escreve(linha, kColunas[coluna], restos.valores[coluna]);
            total[coluna] += linha.Money(kColunas[coluna]);
        }
    }
    Row& soma = linhas.Inclui("RP_INSCRITOS", codigo++, {nivel, 0, 0}, "Total", Filtro::Soma);
    for (size_t coluna = 0; coluna < kColunas.size(); ++coluna)
        soma.Set(kColunas[coluna], total[coluna].Rounded());

    Catalogo12 segunda = SegundaParteDe2019();
    for (Linha<Medida>& linha : segunda) {
        linha.codigo = codigo++;
        linhas.Inclui(linha.grupo, linha.codigo, linha.niveis, QString::fromUtf8(linha.descricao), linha.filtro,
                      linha.impressao);
    }
    const std::vector<Grupo<Consulta>> porSubfuncao{
        {{"DESPESA_SUBFUNCAO"}, despesa, 0, [](LinhasDoAnexo& l) {
             // Each subfunction as a share of the TOTAL line, which is a share of itself.
             Currency empenhado;
             Currency liquidado;
             for (const Row& linha : l.Tabela()) {
                 if (linha.Text("TIPO_RELATORIO") == u"DESPESA_SUBFUNCAO" && linha.Int("NIVEL_1") == 8) {
                     empenhado = linha.Money("DEMP_ACUMULADA");
                     liquidado = linha.Money("DLIQ_ACUMULADA");
                 }
             }
             for (Row& linha : l.Tabela()) {
                 if (linha.Text("TIPO_RELATORIO") != u"DESPESA_SUBFUNCAO")
                     continue;
                 linha.Set("PERC1", Percentual(linha.Money("DEMP_ACUMULADA"), empenhado));
                 linha.Set("PERC2", Percentual(linha.Money("DLIQ_ACUMULADA"), liquidado));
             }
         }}};
    Calcula(linhas, segunda, porSubfuncao, SomasDe2019(), operacoes, progress_, Medidor(*this, livros, linhas));
}

// Line 49's committed amount at the last bimester; before, its liquidated one, to which Goiás adds its unprocessed
// payables. The committed amount already holds those.
Currency TDM_RREO_ANEXO12::AplicadoNoAntigo(LinhasDoAnexo& linhas) const {
    if (opcoes_.bimestre == 6)
        return DaLinha(linhas, 49, "DEMP_ACUMULADA");
    const bool goias = LeiauteDe(ano_, opcoes_.layoutStn, uf_) == Leiaute::AntigoGoias;
    return DaLinha(linhas, 49, "DLIQ_ACUMULADA") + (goias ? DaLinha(linhas, 49, "RP_NAO_PROCESSADO") : Currency());
}

void TDM_RREO_ANEXO12::calculaPercentualAplicado(LinhasDoAnexo& linhas) {
    EscreveNaLinha(linhas, 50, "PERC1", PercentualSobre(AplicadoNoAntigo(linhas), DaLinha(linhas, 19, "ACUMULADA")));
}

void TDM_RREO_ANEXO12::calculaValorReferente(LinhasDoAnexo& linhas) {
    const Currency base = DaLinha(linhas, 19, "ACUMULADA");
    EscreveNaLinha(linhas, 51, "VALOR", (AplicadoNoAntigo(linhas) - base.MulDiv(15, 100)).Rounded());
}

void TDM_RREO_ANEXO12::calculaRestosSemCaixaAntigo(LinhasDoAnexo& linhas) {
    Row* linha45 = linhas.Acha(45);
    if (!linha45)
        return;
    if (LeiauteDe(ano_, opcoes_.layoutStn, uf_) == Leiaute::AntigoGoias) {
        const Currency semCaixa = RestosSemCaixaDeGoias();
        linhas.Escreve(*linha45, "RP_NAO_PROCESSADO", semCaixa);
        linhas.Escreve(*linha45, "DEMP_ACUMULADA", semCaixa);
        return;
    }
    // The own sources, with TIPO_MSC 'SD' where the source is free.
    const auto propria = [](const PorFonte& parte) {
        return Mascara({"1.211%"}).Aceita(parte.fonte) ||
               (Mascara({"1.001%"}).Aceita(parte.fonte) && parte.tipoMsc.Like({"SD"}));
    };
    const QDate dezembro(opcoes_.fim.year(), 12, 31);
    Currency empenhos;
    Currency total;
    for (const PorFonte& parte : APagarDoAno(LivrosDoCalculo(), dezembro)) {
        if (parte.saude && propria(parte)) {
            empenhos += parte.naoProcessado;
            total -= parte.processado;
        }
    }
    for (const PorFonte& parte : CaixaAte(LivrosDoCalculo(), dezembro)) {
        if (parte.saude && propria(parte))
            total += parte.naoProcessado;
    }
    const Currency semCaixa = empenhos > total ? (total.IsPositive() ? empenhos - total : empenhos) : Currency();
    linhas.Escreve(*linha45, "RP_NAO_PROCESSADO", semCaixa);
    linhas.Escreve(*linha45, "DEMP_ACUMULADA", semCaixa);
}

// Goiás, at the period end: the commitments of function 10 of the year on the free (100) and health (102) source
// groups, but fuel; against the cash of the health group and of the free group of the health fund's entity.
Currency TDM_RREO_ANEXO12::RestosSemCaixaDeGoias() {
    Currency empenhos;
    Currency total;
    Livros& livros = LivrosDoCalculo();
    const Mascara dosGrupos({"100%", "102%"});
    for (const APagar& empenho : livros.LeAPagar(opcoes_.fim)) {
        if (IgualNoSql(empenho.extra, u"N") && empenho.cfpro.Like({"10%"}) && empenho.ano == opcoes_.fim.year() &&
            dosGrupos.Aceita(empenho.fundo) && empenho.catec.NotLike({"3.3.90.30.07%"})) {
            empenhos += empenho.naoProcessado;
            total -= empenho.processado;
        }
    }
    // The entity of the first sheet of function 10, by its number.
    const Value daSaude = conexao_.Scalar("SELECT FIRST 1 EMPRESA FROM DESDIS WHERE FUNCAO = '10' ORDER BY FICHA");
    for (const ParteDaConta& parte : livros.LePartesDasContas()) {
        const bool daEntidade = !daSaude.IsNull() && parte.empresaDaConta == daSaude.Int();
        if (parte.naDescon && ((parte.fundo.Like({"100%"}) && daEntidade) || parte.fundo.Like({"102%"})))
            total += parte.Ate(opcoes_.fim);
    }
    return empenhos > total ? (total.IsPositive() ? empenhos - total : empenhos) : Currency();
}

std::vector<TDM_RREO_ANEXO12::RestosDoAno> TDM_RREO_ANEXO12::LeRestosInscritos() {
    // The restos of health on the extra-budget sheets of unprocessed restos, by their restos year.
    static constexpr auto kDosRestos = R"(
        D.EXTRA = 'S' AND D.BALCO LIKE '3211%' AND E.CFPRO_ANT LIKE '10%' AND D.RPROC = 'N'
        AND (E.FONTE_STN LIKE '_.211%' OR (E.FONTE_STN LIKE '_.001%' AND E.TIPO_MSC = 'SD')))";
    static constexpr auto kAno = "COALESCE(E.ANO_RESTO, CAST(EXTRACT(YEAR FROM E.DATAE) AS VARCHAR(4)))";
    std::map<QString, RestosDoAno> porAno;
    const auto soma = [&](const db::Sql& sql, size_t coluna) {
        for (const db::Row& row : conexao_.Query(sql)) {
            RestosDoAno& restos = porAno[row.Text("ANO")];
            restos.ano = row.Text("ANO");
            restos.valores[coluna] += row.Money("VALOR");
        }
    };
    const db::Sql dosRestos(kDosRestos);
    const db::Sql ano(kAno);
    const QDate fim = opcoes_.fim;
    soma(db::Sql("SELECT :ano AS ANO, SUM(IIF(EXTRACT(YEAR FROM E.DATAE) <= :anterior, E.VADEM, 0)) AS VALOR "
                 "FROM DESPES E JOIN DESDIS D ON D.FICHA = E.FICHA WHERE :restos GROUP BY 1",
                 {{"ano", ano}, {"anterior", ano_ - 1}, {"restos", dosRestos}}),
         0);
    soma(db::Sql("SELECT :ano AS ANO, SUM(-E.VADEM) AS VALOR FROM DESPES E JOIN DESDIS D ON D.FICHA = E.FICHA "
                 "WHERE E.VADEM < 0 AND E.DATAE <= :fim AND :restos GROUP BY 1",
                 {{"ano", ano}, {"fim", fim}, {"restos", dosRestos}}),
         1);
    soma(db::Sql("SELECT :ano AS ANO, SUM(P.VALOR) AS VALOR FROM RATEIO_PAGAMENTO P JOIN DESPES E ON "
                 "E.PKEMP = P.PKEMP JOIN DESDIS D ON D.FICHA = E.FICHA WHERE P.DTLAN <= :fim AND :restos GROUP BY 1",
                 {{"ano", ano}, {"fim", fim}, {"restos", dosRestos}}),
         2);
    const auto aPagar = [&](QDate dia) {
        return db::Sql("SELECT :ano AS ANO, SUM(A.APAGAR) AS VALOR FROM CALCULA_APAGAR(:dia) A JOIN DESPES E ON "
                       "E.PKEMP = A.PKEMP JOIN DESDIS D ON D.FICHA = E.FICHA WHERE :restos GROUP BY 1",
                       {{"ano", ano}, {"dia", dia}, {"restos", dosRestos}});
    };
    soma(aPagar(fim), 3);
    // What each restos year left payable at its own end.
    std::vector<RestosDoAno> anos;
    for (auto& [texto, restos] : porAno) {
        if (const int doAno = texto.toInt(); doAno > 0) {
            for (const db::Row& row : conexao_.Query(aPagar(QDate(doAno, 12, 31)))) {
                if (row.Text("ANO") == texto)
                    restos.valores[4] += row.Money("VALOR");
            }
        }
        anos.push_back(restos);
    }
    return anos;
}

void TDM_RREO_ANEXO12::calculaApuracao(LinhasDoAnexo& linhas) {
    const bool ro = LeiauteDe(ano_, opcoes_.layoutStn, uf_) == Leiaute::Rondonia;
    if (opcoes_.bimestre == 6)
        calculaRestosSemCaixa(linhas);
    AvaliaSomas(linhas, 3, SomasDoAnexo12(), OperacoesDoAnexo12());

    const Currency base = DaLinha(linhas, 21, "ACUMULADA");
    std::optional<Currency> indice;
    for (const db::Row& row : conexao_.Query("SELECT INDICE FROM PARAMORC")) {
        indice = row.OptionalMoney("INDICE");
        break;
    }
    // Read as an integer, as the court's layout reads it.
    const qint64 inteiro = indice ? indice->ToScaled(0) : 15;
    const auto minimo = [&](int codigo, qint64 percentual) {
        EscreveNaLinha(linhas, codigo, "DLIQ_ACUMULADA", base.Share(Currency::FromInteger(percentual)));
    };
    const auto municipal = [&](qint64 percentual) {
        minimo(50, percentual);
        if (Row* linha = linhas.Acha(50))
            linha->Set("DESCRICAO",
                       QString("Despesa Mínima a ser Aplicada em ASPS (XVII) = (III) x %1% (Lei Orgânica Municipal)")
                           .arg(percentual));
    };
    if (ro) {
        minimo(49, 15);
        const qint64 p = indice && inteiro >= 16 ? inteiro : 15;
        municipal(p);
        if (p == 15)
            RemoveLinha(linhas, 50);
    } else if (uf_ == u"MS") {
        minimo(49, 15);
        municipal(inteiro);
    } else if (!indice || *indice == Currency::FromInteger(15)) {
        minimo(49, 15);
        RemoveLinha(linhas, 50);
    } else {
        RemoveLinha(linhas, 49);
        municipal(std::max<qint64>(inteiro, 15));
    }

    // Without line 49 the minimum is the municipal one.
    const Currency aplicado = DaLinha(linhas, 48, ValorAPegar());
    const Currency diferenca =
        aplicado - (linhas.Acha(49) ? DaLinha(linhas, 49, "DLIQ_ACUMULADA") : DaLinha(linhas, 50, "DLIQ_ACUMULADA"));
    EscreveNaLinha(linhas, 51, "DLIQ_ACUMULADA", diferenca);
    if (diferenca.IsNegative())
        EscreveNaLinha(linhas, 52, "DEMP_ACUMULADA", diferenca);
    EscreveNaLinha(linhas, 53, ValorAPegar(), PercentualSobre(aplicado, DaLinha(linhas, 21, "ACUMULADA")));
}

void TDM_RREO_ANEXO12::calculaRestosSemCaixa(LinhasDoAnexo& linhas) {
    Row* linha45 = linhas.Acha(45);
    if (!linha45)
        return;
    const bool ro = LeiauteDe(ano_, opcoes_.layoutStn, uf_) == Leiaute::Rondonia;
    const QDate dezembro(opcoes_.fim.year(), 12, 31);
    Currency empenhos;
    Currency saldo;
    for (const PorFonte& parte : APagarDoAno(LivrosDoCalculo(), dezembro)) {
        if (Propria(parte, ro, "SD")) {
            empenhos += parte.naoProcessado;
            saldo -= parte.processado;
        }
    }
    for (const PorFonte& parte : CaixaAte(LivrosDoCalculo(), dezembro)) {
        if (Propria(parte, ro, "N"))
            saldo += parte.naoProcessado;
    }
    linhas.Escreve(*linha45, "DEMP_ACUMULADA", empenhos > saldo ? empenhos - saldo : Currency());
}

void TDM_RREO_ANEXO12::calculaControlePercentual(LinhasDoAnexo& linhas) {
    EscreveNaLinha(linhas, 54, "VALOR", DaLinha(linhas, 52, "DEMP_ACUMULADA"));
    EscreveNaLinha(linhas, 55, "DOT_INICIAL", opcoes_.controlePercentualAnoAnterior);
    EscreveNaLinha(linhas, 56, "DOT_INICIAL", opcoes_.controlePercentualAnosAnteriores);
}

void TDM_RREO_ANEXO12::calculaTotalRestos(LinhasDoAnexo& linhas) {
    if (opcoes_.apaga) {
        Currency negativos;
        for (const auto& [codigo, naoProcessado] : restosGuardados_) {
            if (naoProcessado.IsNegative())
                negativos += naoProcessado;
        }
        EscreveNaLinha(linhas, 63, "VALOR", negativos);
    }
    // Outside 2020 and 2021 the previous annex's line 63, or 0 where the closed year cannot tell.
    Currency anterior = ano_ == 2020 || ano_ == 2021 ? opcoes_.controleTotalRestosAnoAnterior : Currency();
    if (ano_ != 2020 && ano_ != 2021 && opcoes_.conexaoAnterior) {
        try {
            for (const db::Row& row : opcoes_.conexaoAnterior->Query(db::Sql(
                     "SELECT VALOR FROM ANEXO_RREO_12 WHERE CODIGO = 63 AND LAYOUT_STN = :layout AND BIMESTRE = :b",
                     {{"layout", opcoes_.layoutStn}, {"b", QString::number(opcoes_.bimestre)}})))
                anterior = row.OptionalMoney("VALOR").value_or(Currency()).Rounded();
        } catch (const std::exception&) {
            // The previous annex that cannot be read counts 0.
        }
    }
    EscreveNaLinha(linhas, 64, "VALOR", anterior);
    EscreveNaLinha(linhas, 65, "VALOR", DaLinha(linhas, 63, "VALOR") - DaLinha(linhas, 64, "VALOR"));
}

void TDM_RREO_ANEXO12::calculaControleRestos(LinhasDoAnexo& linhas) {
    const Currency inicial66 = DaLinha(linhas, 65, "VALOR");
    EscreveNaLinha(linhas, 66, "DOT_INICIAL", inicial66);
    EscreveNaLinha(linhas, 66, "VALOR", inicial66 - DaLinha(linhas, 66, ValorAPegar()));
    Currency inicial67 = opcoes_.controleRestosAnoAnterior;
    if (ano_ != 2020 && temAnoAnterior_) {
        inicial67 = Currency();
        for (const db::Row& row : opcoes_.conexaoAnterior->Query(
                 db::Sql("SELECT VALOR FROM ANEXO_RREO_12 WHERE CODIGO = 66 AND BIMESTRE = :b AND LAYOUT_STN = :layout",
                         {{"b", QString::number(opcoes_.bimestre)}, {"layout", opcoes_.layoutStn}})))
            inicial67 = row.OptionalMoney("VALOR").value_or(Currency()).Rounded();
    }
    EscreveNaLinha(linhas, 67, "DOT_INICIAL", inicial67);
    EscreveNaLinha(linhas, 68, "DOT_INICIAL", opcoes_.controleRestosAnosAnteriores);
}

void TDM_RREO_ANEXO12::localizaRestos() {
    if (!linhas_)
        return;
    EscreveNaLinha(*linhas_, 58, "DLIQ_ACUMULADA", DaLinha(*linhas_, 45, "DEMP_ACUMULADA"));
}

void TDM_RREO_ANEXO12::zeraRegistros() {
    if (!linhas_)
        return;
    for (Row& linha : linhas_->Tabela()) {
        for (const char* coluna : {"DOT_INICIAL", "DOT_ATUAL", "ACUMULADA", "DEMP_ACUMULADA", "DLIQ_ACUMULADA",
                                   "INSCRITOS", "PAGOS", "APAGAR", "CANCELADOS", "RP_NAO_PROCESSADO"})
            linha.Set(coluna, Currency());
    }
    localizaRestos();
}

void TDM_RREO_ANEXO12::calculaCampos() {
    if (!linhas_)
        return;
    const auto positivo = [](Currency valor) { return valor.IsPositive() ? valor : Currency(); };
    for (Row& linha : linhas_->Tabela()) {
        const Currency acumulada = positivo(linha.Money("DOT_ATUAL") - linha.Money("DOT_INICIAL"));
        linha.Set("ACUMULADA", acumulada);
        const Currency aplicado = acumulada + linha.Money("DLIQ_ACUMULADA");
        linha.Set("INSCRITOS", positivo(linha.Money("DEMP_ACUMULADA") - aplicado));
        linha.Set("RP_NAO_PROCESSADO", aplicado - linha.Money("CANCELADOS"));
    }
}

void TDM_RREO_ANEXO12::calculaTotalRestosNegativos() {
    if (!linhas_)
        return;
    Prepara();
    Currency negativos;
    for (const Row& linha : linhas_->Tabela()) {
        if (linha.Money("RP_NAO_PROCESSADO").IsNegative())
            negativos += linha.Money("RP_NAO_PROCESSADO");
    }
    EscreveNaLinha(*linhas_, 63, "VALOR", negativos);
    calculaTotalRestos(*linhas_);
    calculaControleRestos(*linhas_);
}

} // namespace fiscal_reports::rreo12
