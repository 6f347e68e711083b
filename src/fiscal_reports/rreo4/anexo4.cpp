#include "fiscal_reports/rreo4/anexo4.h"

#include "core/dm.h"
#include "core/util/months.h"
#include "fiscal_reports/model/ciclo.h"
#include "fiscal_reports/model/gravacao.h"
#include "fiscal_reports/readers/livros.h"
#include "fiscal_reports/rreo4/catalogo.h"
#include "fiscal_reports/rreo4/medicao.h"
#include "platform/db/connection.h"

namespace fiscal_reports::rreo4 {
namespace {

std::vector<DotacaoAuxiliar> LeDotacoesAuxiliares(db::Connection& conexao) {
    if (!conexao.HasTable("ANEXO_RREO_04_AUXILIAR"))
        return {};
    return conexao.Load(
        R"(
        SELECT CATEC_DESDOBRO, TIPO_PLANO, DOT_INICIAL, DOT_ALTER_1, DOT_ALTER_2, DOT_ALTER_3, DOT_ALTER_4,
               DOT_ALTER_5, DOT_ALTER_6
        FROM ANEXO_RREO_04_AUXILIAR)",
        [](const db::Row& row) {
            DotacaoAuxiliar auxiliar{row.OptionalText("CATEC_DESDOBRO"), row.OptionalText("TIPO_PLANO"), {}};
            static constexpr std::array kColunas{"DOT_INICIAL", "DOT_ALTER_1", "DOT_ALTER_2", "DOT_ALTER_3",
                                                 "DOT_ALTER_4", "DOT_ALTER_5", "DOT_ALTER_6"};
            for (size_t coluna = 0; coluna < kColunas.size(); ++coluna) {
                if (const auto valor = row.OptionalMoney(kColunas[coluna]))
                    auxiliar.valores[coluna] = valor->Rounded();
            }
            return auxiliar;
        });
}

// The previous exercise's period end: in 2019 the same day a year back, from 2020 the last day of the same month.
QDate FimDoAnoAnterior(int ano, QDate fim) {
    if (ano == 2019)
        return fim.addYears(-1);
    return QDate(fim.year() - 1, fim.month(), UltimoDiaMes(fim.month(), fim.year() - 1));
}

} // namespace

// The books read for one computation: the exercise's up to the period end, the previous exercise's up to its own end
// and up to its 31 December (the same when the period ends in December), or else the rows typed for that year.
struct TDM_RREO_ANEXO4::Leituras {
    Livros& atual;
    Livros* anterior = nullptr;
    Livros* anteriorEmDezembro = nullptr;
    Table digitadas;
    std::vector<DotacaoAuxiliar> auxiliares;
    std::vector<DotacaoAuxiliar> auxiliaresAnteriores;

    Livros& Dezembro() { return anteriorEmDezembro ? *anteriorEmDezembro : *anterior; }
};

// Fills one plan's "SQL" lines, each by its group's query.
class TDM_RREO_ANEXO4::Medidor {
public:
    Medidor(const TDM_RREO_ANEXO4& modulo, Leituras& leituras, LinhasDoAnexo& linhas, QChar plano)
        : ano_(modulo.ano_),
          opcoes_(modulo.opcoes_),
          leituras_(leituras),
          linhas_(linhas),
          plano_(plano),
          doPlano_(ano_ == 2019    ? FiltroDoPlano::PorEntidade(plano == u'P' ? "P" : "F")
                   : plano == u'P' ? FiltroDoPlano::PorFonte("_.410%")
                                   : FiltroDoPlano::PorFonte("_.420%")),
          doFundo_(ano_ == 2019 ? FiltroDoPlano::PorEntidade("P") : FiltroDoPlano::Todos()) {}

    void operator()(Consulta consulta, const Linha<Medida>& linha, Row& calculada) {
        switch (consulta) {
        case Consulta::Receita: MedeReceita(linha, calculada, doPlano_, true); break;
        case Consulta::ReceitaAdm: MedeReceita(linha, calculada, kAdministracao, false); break;
        case Consulta::Despesa: MedeDespesa(linha, calculada, doPlano_, true); break;
        case Consulta::DespesaAdm: MedeDespesa(linha, calculada, kAdministracao, false); break;
        case Consulta::Aporte: MedeAporte(linha, calculada); break;
        case Consulta::Reserva: MedeReserva(linha, calculada); break;
        case Consulta::Direito: MedeDireito(linha, calculada); break;
        }
    }

private:
    inline static const FiltroDoPlano kAdministracao = FiltroDoPlano::PorFonte("_.430%");

    void Escreve(Row& linha, const char* coluna, Currency valor) { linhas_.Escreve(linha, coluna, valor); }

    // The figure typed for the previous exercise, in the line's group and plan; 0 without a row.
    Currency Digitada(const Linha<Medida>& linha, const char* coluna, const char* grupo = nullptr,
                      QChar plano = {}) const {
        const Row* digitada = leituras_.digitadas.Find({{"TIPO_RELATORIO", grupo ? grupo : linha.grupo},
                                                        {"TIPO_PLANO", QString(plano.isNull() ? plano_ : plano)},
                                                        {"CODIGO", linha.codigo}});
        return digitada ? digitada->Money(coluna) : Currency();
    }

    void MedeReceita(const Linha<Medida>& linha, Row& calculada, const FiltroDoPlano& plano, bool doPlano) {
        const Medida& medida = linha.medida;
        const ValoresDeReceita valores =
            rreo4::MedeReceita(leituras_.atual.LeReceitas(), medida.mascara, medida.mascara, plano);
        Escreve(calculada, "DOT_INICIAL", valores.previsto);
        Escreve(calculada, "DOT_ATUAL", valores.atualizado);
        Escreve(calculada, "ACUMULADA", valores.arrecadado);
        if (!leituras_.anterior) {
            Escreve(calculada, "ACUMULADA_ANT", Digitada(linha, "ACUMULADA_ANT"));
            return;
        }
        const Mascara& anterior = doPlano && ano_ == 2019 && medida.anterior ? *medida.anterior : medida.mascara;
        const Mascara& daDeducao = medida.deducaoAnterior ? *medida.deducaoAnterior : anterior;
        Escreve(calculada, "ACUMULADA_ANT",
                rreo4::MedeReceita(leituras_.anterior->LeReceitas(), anterior, daDeducao, plano).arrecadado);
    }

    void MedeDespesa(const Linha<Medida>& linha, Row& calculada, const FiltroDoPlano& plano, bool doPlano) {
        const Medida& medida = linha.medida;
        const bool bimestre6 = opcoes_.bimestre == 6;
        const ValoresDeDespesa valores =
            rreo4::MedeDespesa(leituras_.atual.LeDespesas(), medida.orcamento, medida.mascara, plano,
                               doPlano ? &leituras_.auxiliares : nullptr, plano_, opcoes_.bimestre);
        Escreve(calculada, "DOT_INICIAL", valores.dotacaoInicial);
        Escreve(calculada, "DOT_ATUAL", valores.dotacaoAtualizada);
        Escreve(calculada, "DEMP_ACUMULADA", valores.empenhado);
        Escreve(calculada, "DLIQ_ACUMULADA", valores.liquidado);
        // Only the 2021 layout has the paid column; before, the line keeps it null.
        if (ano_ >= 2021)
            Escreve(calculada, "DPAG_ACUMULADA", valores.pago);
        if (bimestre6)
            Escreve(calculada, "RP_NAO_PROCESSADO", valores.empenhado - valores.liquidado);

        if (!leituras_.anterior) {
            Escreve(calculada, "DEMP_ACUMULADA_ANT", Digitada(linha, "DEMP_ACUMULADA_ANT"));
            Escreve(calculada, "DLIQ_ACUMULADA_ANT", Digitada(linha, "DLIQ_ACUMULADA_ANT"));
            if (bimestre6)
                Escreve(calculada, "RP_NAO_PROCESSADO_ANT", Digitada(linha, "RP_NAO_PROCESSADO_ANT"));
            return;
        }
        const Despesas& anteriores = leituras_.anterior->LeDespesas();
        const ValoresDeDespesa passados =
            doPlano && ano_ == 2019
                ? MedeDespesaPorFicha(anteriores, medida.anterior.value_or(medida.mascara), plano)
                : rreo4::MedeDespesa(anteriores, medida.orcamentoAnterior.value_or(medida.orcamento),
                                     medida.anterior.value_or(medida.mascara), plano,
                                     doPlano ? &leituras_.auxiliaresAnteriores : nullptr, plano_, opcoes_.bimestre);
        Escreve(calculada, "DEMP_ACUMULADA_ANT", passados.empenhado);
        Escreve(calculada, "DLIQ_ACUMULADA_ANT", passados.liquidado);
        if (bimestre6)
            Escreve(calculada, "RP_NAO_PROCESSADO_ANT", passados.empenhado - passados.liquidado);
    }

    void MedeAporte(const Linha<Medida>& linha, Row& calculada) {
        // The periodic contributions of the pension plan are read from its revenue, not from the ledger.
        if (plano_ == u'P' && linha.codigo == 2) {
            if (const auto aportes = MedeAportesPeriodicos(leituras_.atual.LeReceitas(), doPlano_, ano_ >= 2021))
                Escreve(calculada, "ACUMULADA", *aportes);
            return;
        }
        Escreve(calculada, "ACUMULADA",
                MedeContas(leituras_.atual.LeRazao(), linha.medida.mascara, doPlano_, true, Saldo::CreditoMenosDebito));
    }

    void MedeReserva(const Linha<Medida>& linha, Row& calculada) {
        Escreve(calculada, "DOT_INICIAL",
                linha.codigo == 1 ? MedeReservaDoRpps(leituras_.atual.LeDespesas(), doFundo_)
                                  : MedeRecursosDeAnosAnteriores(leituras_.atual.LeReceitas(), doFundo_));
    }

    void MedeDireito(const Linha<Medida>& linha, Row& calculada) {
        const FiltroDoPlano& plano = ano_ == 2019 ? doFundo_ : doPlano_;
        Escreve(calculada, "ACUMULADA",
                MedeContas(leituras_.atual.LeRazao(), linha.medida.mascara, plano, false, Saldo::DebitoMenosCredito));
        Escreve(calculada, "ACUMULADA_ANT",
                leituras_.anterior ? MedeContas(leituras_.Dezembro().LeRazao(), linha.medida.mascara, plano, false,
                                                Saldo::DebitoMenosCredito)
                                   : Digitada(linha, "ACUMULADA_ANT", "DIREITO_RPPS", u'P'));
    }

    int ano_;
    const OpcoesDoAnexo4& opcoes_;
    Leituras& leituras_;
    LinhasDoAnexo& linhas_;
    QChar plano_;
    FiltroDoPlano doPlano_;
    FiltroDoPlano doFundo_;
};

TDM_RREO_ANEXO4::TDM_RREO_ANEXO4(TDM& dm, db::Connection& conexao, db::Connection* conexaoAnterior,
                                 OpcoesDoAnexo4 opcoes, Progress& progress)
    : dm_(dm),
      conexao_(conexao),
      conexaoAnterior_(conexaoAnterior),
      opcoes_(std::move(opcoes)),
      progress_(progress),
      parametros_(conexao) {
    ConfereBimestreEDivisor(opcoes_.bimestre, opcoes_.divisor);
    const Cliente cliente = LeCliente(conexao_);
    ano_ = cliente.ano;
    nomeCliente_ = cliente.nome;
}

TDM_RREO_ANEXO4::~TDM_RREO_ANEXO4() = default;

bool TDM_RREO_ANEXO4::FaltamDadosDoAnoAnterior(const Table& digitadas) const {
    // From 2021 on, previous-year figures that cannot be found are simply 0.
    return !conexaoAnterior_ && digitadas.IsEmpty() && dm_.Exercicio() <= 2020;
}

bool TDM_RREO_ANEXO4::CALCULA_ANEXO4(bool comImpressao, bool naoSalva) {
    try {
        const QString bimestre = QString::number(opcoes_.bimestre);
        Table digitadas = conexaoAnterior_
                              ? Table()
                              : LeLinhasGravadas(conexao_, DefinicaoDoAnexo4(), bimestre, QString::number(ano_ - 1));
        if (FaltamDadosDoAnoAnterior(digitadas)) {
            dm_.Mensagem(QString("A base de %1, bem como os valores digitados não foram encontrados.").arg(ano_ - 1) +
                             "\nPor favor, digite os valores do ano anterior para o ANEXO IV na aba Digitação -> "
                             "Digitação para Preenchimento de Dados do Exercício Anterior.",
                         MessageKind::Warning);
            return false;
        }
        if (GruposDoAnexo4(ano_).empty())
            return true;

        Estante propria;
        Estante& estante = estante_ ? *estante_ : propria;
        Leituras leituras{.atual = estante.Do(conexao_, opcoes_.fim), .digitadas = std::move(digitadas)};
        leituras.auxiliares = LeDotacoesAuxiliares(conexao_);
        if (conexaoAnterior_) {
            const QDate fim = FimDoAnoAnterior(ano_, opcoes_.fim);
            leituras.anterior = &estante.Do(*conexaoAnterior_, fim);
            if (const QDate dezembro(ano_ - 1, 12, 31); fim != dezembro)
                leituras.anteriorEmDezembro = &estante.Do(*conexaoAnterior_, dezembro);
            leituras.auxiliaresAnteriores = LeDotacoesAuxiliares(*conexaoAnterior_);
        }

        progress_.Begin("RREO - Anexo 4");
        std::unique_ptr<LinhasDoAnexo> previdenciario = CalculaPlano(u'P', leituras);
        std::unique_ptr<LinhasDoAnexo> financeiro = CalculaPlano(u'F', leituras);
        progress_.ThrowIfCancelled();
        if (!naoSalva) {
            const LinhasDoAnexo* planos[] = {previdenciario.get(), financeiro.get()};
            GravaLinhas(conexao_, DefinicaoDoAnexo4(), bimestre, opcoes_.apaga, planos);
        }
        linhas_ = std::move(financeiro);
        if (comImpressao)
            IMPRIMIR();
        return true;
    } catch (const std::exception& erro) {
        dm_.TrataErroBD(erro);
        return false;
    }
}

std::unique_ptr<LinhasDoAnexo> TDM_RREO_ANEXO4::CalculaPlano(QChar plano, Leituras& leituras) {
    const Catalogo4 catalogo = LinhasDoAnexo4(ano_, plano);
    auto linhas = std::make_unique<LinhasDoAnexo>(DefinicaoDoAnexo4(), QString::number(opcoes_.bimestre),
                                                  QString(plano), opcoes_.divisor);
    linhas->Inclui(catalogo);
    Calcula(*linhas, catalogo, GruposDoAnexo4(ano_), SomasDoAnexo4(ano_), OperacoesDoAnexo4(), progress_,
            Medidor(*this, leituras, *linhas, plano));
    return linhas;
}

} // namespace fiscal_reports::rreo4
