#include "fiscal_reports/rgf1/anexo1.h"

#include "core/dm.h"
#include "fiscal_reports/model/ciclo.h"
#include "fiscal_reports/model/doze_meses.h"
#include "fiscal_reports/model/gravacao.h"
#include "fiscal_reports/parameters/vinculos_de_pessoal.h"
#include "fiscal_reports/readers/livros.h"
#include "fiscal_reports/rgf1/catalogo.h"
#include "fiscal_reports/rreo3/anexo3.h"
#include "platform/base/progress.h"
#include "platform/db/connection.h"

namespace fiscal_reports::rgf1 {
namespace {

constexpr auto kEntidadeDoCliente = R"(
    SELECT COALESCE(T.TIPO, 0) AS TIPO FROM CADCLI C JOIN TABEMPRESA T ON T.EMPRESA = C.EMPRESA)";

constexpr auto kDaRclDigitada = R"(
    SELECT FIRST 1 1 FROM ANEXO_RREO_03
    WHERE ANO = :ano AND LAYOUT_STN = :layout AND TIPO_RELATORIO <> 'TRANSF')";

constexpr auto kAnexo3Gravado = R"(
    SELECT FIRST 1 1 FROM ANEXO_RREO_03
    WHERE MES = :mes AND ANO = :ano AND LAYOUT_STN = :layout AND TIPO_RELATORIO <> 'TRANSF'
      AND TIPO_RELATORIO <> 'TRANSF_BANCADA')";

// The transfers of federal amendments received, on the sheet itself or on the revenue that a deduction reduces,
// whatever the entity: the individual ones by the old revenue code or by their compensation code, the bench's by
// theirs.
bool EmendaAntiga(const FichaMensal& ficha) {
    return ficha.codre.Like({"1718.08%"});
}

bool TransferenciaDaUniao(const FichaMensal& ficha, const char* compensacao) {
    return ficha.codre.Like({"171%"}) && ficha.compensacao.Like({compensacao});
}

bool EmendaIndividual(const FichaMensal& ficha) {
    return TransferenciaDaUniao(ficha, "3110%");
}

bool EmendaDeBancada(const FichaMensal& ficha) {
    return TransferenciaDaUniao(ficha, "3120%");
}

// MESa + ... + MESb, a null month counting 0; nothing when the range is empty.
std::optional<db::Sql> SomaDosMeses(int de, int ate) {
    QStringList colunas;
    for (int mes = de; mes <= ate; ++mes)
        colunas.append(QString("COALESCE(%1, 0)").arg(kMeses[mes - 1]));
    if (colunas.isEmpty())
        return std::nullopt;
    return db::Sql(QString("COALESCE(SUM(%1), 0)").arg(colunas.join(" + ")), {});
}

Limites LimitesDe(int maximo) {
    return {Currency::FromInteger(maximo), Currency::FromInteger(maximo).MulDiv(95, 100),
            Currency::FromInteger(maximo).MulDiv(90, 100)};
}

// The state layouts' line of annex 3 that holds the revenue.
std::optional<int> LinhaDaRclDoEstado(const QString& uf, int ano) {
    if (uf == u"MA")
        return 29;
    if (uf == u"SP")
        return ano == 2019 ? 15 : 19;
    static const std::map<QString, int> kLinhas{{"RO", 31}, {"PI", 30}, {"GO", 27}, {"RS", 52}};
    const auto linha = kLinhas.find(uf);
    return linha == kLinhas.end() ? std::nullopt : std::optional(linha->second);
}

// A line's amount in the column `nome`; zero for a line that the layout lacks.
Currency DaLinha(LinhasDoAnexo& linhas, int codigo, const char* nome = "VALOR") {
    const Row* linha = linhas.Acha(codigo);
    return linha ? linha->Money(nome) : Currency();
}

// The revenue's line: its amount rounded, and its percentage when it has one.
void EscreveDaRcl(LinhasDoAnexo& linhas, int codigo, Currency valor, std::optional<Currency> percentual) {
    if (Row* linha = linhas.Acha(codigo)) {
        linha->Set("VALOR", valor.Rounded());
        linha->Set("PERC1", percentual ? Value(percentual->Rounded()) : Value());
    }
}

} // namespace

TDM_RGF_ANEXO1::TDM_RGF_ANEXO1(TDM& dm, db::Connection& conexao, db::Connection* conexaoAnterior, OpcoesDoAnexo1 opcoes,
                               Progress& progress)
    : dm_(dm),
      conexao_(conexao),
      conexaoAnterior_(conexaoAnterior),
      opcoes_(std::move(opcoes)),
      progress_(progress),
      parametros_(conexao) {
    opcoes_.tipoEntidade = opcoes_.tipoEntidade.trimmed().toUpper();
    const Cliente cliente = LeCliente(conexao_);
    ano_ = cliente.ano;
    uf_ = cliente.uf.trimmed().toUpper();
    nomeCliente_ = cliente.nome;
}

TDM_RGF_ANEXO1::~TDM_RGF_ANEXO1() = default;

QString TDM_RGF_ANEXO1::EntidadeGravada(const QString& entidade) {
    QString digitos;
    for (const QChar caractere : entidade) {
        if (caractere.isDigit())
            digitos.append(caractere);
    }
    return digitos.isEmpty() ? QString() : digitos.rightJustified(3, u'0').right(3);
}

QString TDM_RGF_ANEXO1::SelecaoDaTrajetoria(const QString& tipoEntidade) {
    return tipoEntidade.left(1);
}

QString TDM_RGF_ANEXO1::Layout() const {
    return opcoes_.layout.isEmpty() ? QString("S") : opcoes_.layout;
}

QString TDM_RGF_ANEXO1::LayoutGravado() const {
    return Layout() == u"X" ? QString("N") : Layout();
}

void TDM_RGF_ANEXO1::CRIA_XML_PI() {
    fiscal_reports::CRIA_XML_PI(conexao_);
}

db::Sql TDM_RGF_ANEXO1::DaSelecao() const {
    if (opcoes_.tipoEntidade == u"UG")
        return db::Sql("ENTIDADE = :entidade", {{"entidade", EntidadeGravada(opcoes_.entidade)}});
    return db::Sql("TIPO_ENTIDADE = :tipoEntidade", {{"tipoEntidade", opcoes_.tipoEntidade}});
}

std::optional<Preparo> TDM_RGF_ANEXO1::Prepara() {
    const int mes = opcoes_.mes;
    const QString& tipo = opcoes_.tipoEntidade;
    Preparo preparo;
    preparo.camara = conexao_.Scalar(kEntidadeDoCliente).Int() == 2;
    preparo.temAnoAnterior = mes != 12 && conexaoAnterior_ && Responde(*conexaoAnterior_);
    if (!preparo.temAnoAnterior && mes != 12 &&
        !conexao_.Exists(db::Sql("SELECT FIRST 1 1 FROM ANEXO_RGF_01 WHERE ANO = :ano AND LAYOUT_STN = :layout AND ",
                                 {{"ano", QString::number(ano_ - 1)}, {"layout", LayoutGravado()}}) +
                         DaSelecao())) {
        dm_.Mensagem(QString("A base de %1, bem como os valores digitados não foram encontrados. Por favor, digite os "
                             "valores do ano anterior na aba Digitação -> Digitação para Preenchimento de Dados do "
                             "Exercício Anterior.")
                         .arg(ano_ - 1),
                     MessageKind::Warning);
        return std::nullopt;
    }

    if (tipo == u"UG") {
        const int entidade = opcoes_.entidade.trimmed().toInt();
        const bool deCamara =
            conexao_
                .Scalar("SELECT COALESCE(TIPO, 0) FROM TABEMPRESA WHERE EMPRESA = :empresa", {{"empresa", entidade}})
                .Int() == 2;
        preparo.selecao = {Selecao::Tipo::Entidade, entidade};
        preparo.limites = LimitesDe(deCamara ? 6 : 54);
    } else if (tipo == u"E" && !preparo.camara) {
        preparo.selecao = {Selecao::Tipo::SemCamaras};
        preparo.limites = LimitesDe(54);
    } else if (tipo == u"L" || preparo.camara) {
        preparo.selecao = {Selecao::Tipo::Camaras};
        preparo.limites = LimitesDe(6);
    } else if (tipo == u"C") {
        preparo.limites = LimitesDe(60);
    }

    preparo.layoutDaRcl = uf_ == u"MA" ? QString("S") : LayoutGravado();
    if (preparo.camara) {
        if (!conexao_.Exists(
                db::Sql(kDaRclDigitada, {{"ano", QString::number(ano_)}, {"layout", preparo.layoutDaRcl}}))) {
            dm_.Mensagem("Não Foram encontrados os valores digitados da RCL para a Camara.\r Por favor, digite os "
                         "valores na aba Digitação -> Digitação para Preenchimento de Dados do Exercício Anterior.",
                         MessageKind::Warning);
            return std::nullopt;
        }
        // The chamber types its revenue month by month into annex 3's line 1.
        preparo.colunaDaRcl = kMeses[mes - 1];
        preparo.linhaDaRcl = 1;
    } else {
        preparo.colunaDaRcl = "TOTAL";
        preparo.linhaDaRcl = Layout() == u"S" ? std::optional(29) : LinhaDaRclDoEstado(uf_, ano_);
    }
    preparo.leiaute = LeiauteDe(Layout(), uf_);
    if (const std::optional<LinhasDaRcl> codigos = LinhasDaRclDe(ano_, preparo.leiaute)) {
        preparo.codigoDaDespesaTotal = codigos->despesaLiquida;
        preparo.linhaDoPercentual = codigos->despesaTotal;
    }
    if (!PreparaEstado(preparo))
        return std::nullopt;

    for (const db::Row& row :
         conexao_.Query(db::Sql("SELECT COALESCE(PIB, 'N') AS PIB, IMPORTADO, SEMESTRAL FROM PARAMSTN"))) {
        preparo.pib = row.Text("PIB");
        preparo.importado = row.Text("IMPORTADO") == u"S" && (tipo == u"C" || tipo == u"L");
        preparo.semestral = row.Text("SEMESTRAL") == u"S";
        break;
    }
    return preparo;
}

bool TDM_RGF_ANEXO1::PreparaEstado(Preparo& preparo) {
    if (Layout() != u"N")
        return true;
    const std::optional<ParametrosDoEstado> estado =
        LeParametrosDoEstado(dm_, conexao_, preparo.temAnoAnterior ? conexaoAnterior_ : nullptr, ano_, uf_, "");
    if (estado)
        preparo.estado = *estado;
    return estado.has_value();
}

bool TDM_RGF_ANEXO1::CALCULA_ANEXO_RGF1(bool comImpressao, bool naoSalva) {
    if (!MesEDivisorValidos(dm_, opcoes_.mes, opcoes_.divisor))
        return false;
    try {
        preparo_ = Prepara();
        if (!preparo_)
            return false;
        progress_.Begin("RGF - Anexo 1");
        std::unique_ptr<LinhasDoAnexo> linhas = Calcula(*preparo_);
        if (!linhas)
            return false;
        progress_.ThrowIfCancelled();
        if (!naoSalva && !linhas->Tabela().IsEmpty()) {
            const LinhasDoAnexo* conjuntos[] = {linhas.get()};
            SubstituiLinhas(
                conexao_, DefinicaoDoAnexo1(),
                db::Sql("MES = :mes AND ANO = :ano AND LAYOUT_STN = :layout AND ",
                        {{"mes", QString::number(opcoes_.mes)}, {"ano", QString::number(ano_)}, {"layout", Layout()}}) +
                    DaSelecao(),
                conjuntos);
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

std::unique_ptr<LinhasDoAnexo> TDM_RGF_ANEXO1::Calcula(const Preparo& preparo) {
    const int mes = opcoes_.mes;
    const bool previdenciaNoAnterior = opcoes_.tipoEntidade == u"C" || opcoes_.tipoEntidade == u"E" ||
                                       (opcoes_.tipoEntidade == u"UG" && opcoes_.tipoUG.trimmed().toInt() == 8);
    const Catalogo1 catalogo = LinhasDoAnexo1(ano_, preparo.leiaute, previdenciaNoAnterior, preparo.estado, Layout());
    auto linhas = std::make_unique<LinhasDoAnexo>(DefinicaoDoAnexo1(), QString::number(mes), Layout(), opcoes_.divisor);
    linhas->Inclui(catalogo);
    const QString entidade = EntidadeGravada(opcoes_.entidade);
    for (Row& linha : linhas->Tabela()) {
        linha.Set("ANO", QString::number(ano_));
        linha.Set("ENTIDADE", entidade.isEmpty() ? Value() : Value(entidade));
        linha.Set("TIPO_ENTIDADE", opcoes_.tipoEntidade);
        if (linha.Text("TIPO_RELATORIO") == kRcl)
            linha.Set("PERC1", Value());
        if (linha.Int("CODIGO") != 0)
            continue;
        linha.Set("FILTRO", "MES");
        for (int coluna = 1; coluna <= 12; ++coluna)
            linha.Set(kMeses[coluna - 1], Currency::FromInteger(LegendaDoMes(coluna, mes, ano_)));
    }
    MedeMeses(preparo, *linhas, catalogo);
    if (!CalculaRcl(preparo, *linhas))
        return nullptr;
    return linhas;
}

void TDM_RGF_ANEXO1::MedeMeses(const Preparo& preparo, LinhasDoAnexo& linhas, const Catalogo<Medida>& catalogo) {
    const int mes = opcoes_.mes;
    // Rondônia, Maranhão and Rio Grande do Sul take lines from the revenue, São Paulo one from the ledger, Rio Grande
    // do Sul one from the monthly balances.
    const bool daReceita = preparo.leiaute == Leiaute::Rondonia || preparo.leiaute == Leiaute::Maranhao ||
                           preparo.leiaute == Leiaute::RioGrandeDoSul;
    const LeiturasDaDespesa alem{.razao = preparo.leiaute == Leiaute::SaoPaulo,
                                 .balancete = preparo.leiaute == Leiaute::RioGrandeDoSul};
    const auto le = [&](db::Connection& livros) {
        DespesaMensal despesa = DespesaMensal::Le(livros, alem, EstanteDaExecucao().MovimentosDe(livros));
        if (daReceita)
            despesa.receitas = ReceitasPorFundo(EstanteDaExecucao().ReceitasMensaisDe(livros, false));
        return despesa;
    };
    const DespesaMensal doExercicio = le(conexao_);
    std::optional<DespesaMensal> doAnterior;
    // The rows of the previous year by code: those of this selection typed for it, and the chamber's imported ones.
    std::map<int, std::array<Currency, 12>> digitadas;
    std::map<int, std::array<Currency, 12>> importadas;
    const auto leLinhas = [&](const db::Sql& sql, std::map<int, std::array<Currency, 12>>& porCodigo) {
        for (const db::Row& row : conexao_.Query(sql)) {
            auto [linha, nova] = porCodigo.try_emplace(row.Int("CODIGO"));
            for (size_t coluna = 0; nova && coluna < 12; ++coluna)
                linha->second[coluna] = row.Money(kMeses[coluna]);
        }
    };
    const db::Sql doAnoAnterior("SELECT * FROM ANEXO_RGF_01 WHERE ANO = :ano AND LAYOUT_STN = :layout AND ",
                                {{"ano", QString::number(ano_ - 1)}, {"layout", LayoutGravado()}});
    if (mes != 12) {
        if (preparo.temAnoAnterior) {
            doAnterior = le(*conexaoAnterior_);
            if (preparo.importado)
                leLinhas(db::Sql("SELECT * FROM ANEXO_RGF_01 WHERE ANO = :ano AND LAYOUT_STN = :layout AND "
                                 "TIPO_ENTIDADE = 'L' ORDER BY CODIGO, MES DESC",
                                 {{"ano", QString::number(ano_ - 1)}, {"layout", Layout()}}),
                         importadas);
        } else {
            leLinhas(doAnoAnterior + DaSelecao() + " ORDER BY CODIGO, MES DESC", digitadas);
        }
    }

    // The earlier exercises' expenses count when assessed before the window's first month.
    const QDate apuradoAntesDe = mes == 12 ? QDate(ano_, 1, 1) : QDate(ano_ - 1, mes + 1, 1);
    // December's restos are the exercise's own; in other months those carried from the year before. The court's
    // queries of 2019, and Rondônia's, look for them on the extra-budget sheets in December too.
    const bool restosExtra = ano_ == 2019 || mes != 12 || preparo.leiaute == Leiaute::Rondonia;
    const Janela janela{.mes = mes,
                        .selecao = preparo.selecao,
                        .apuradoAntesDe = apuradoAntesDe,
                        .extraDosRestos = restosExtra ? "S" : "N",
                        .anoDosRestos = mes == 12 ? ano_ : ano_ - 1,
                        .fonteDoEmpenhoNosRestos = !(preparo.leiaute == Leiaute::Nacional && ano_ == 2020)};

    const auto mede = [&](int, const Linha<Medida>& linha, Row& calculada) {
        const auto escreve = [&](int coluna, Currency valor) { linhas.Escreve(calculada, kMeses[coluna - 1], valor); };
        const bool propria = linha.medida.propria != Propria::Nenhuma;
        const auto medeNoAno = [&](const DespesaMensal& livros, const Condicao& condicao, int deMes, int ateMes) {
            return propria ? MedePropria(livros, linha.medida.propria, janela, deMes, ateMes, ano_ == 2019)
                           : Mede(livros, condicao, linha.medida.apuracao, janela);
        };
        MesesDaLinha doMes = medeNoAno(doExercicio, linha.medida.atual, 1, mes);
        if (linha.medida.atualDeSetembro && mes >= 9) {
            const MesesDaLinha deSetembro = Mede(doExercicio, *linha.medida.atualDeSetembro, false, janela);
            std::copy(deSetembro.liquidado.begin() + 8, deSetembro.liquidado.end(), doMes.liquidado.begin() + 8);
            doMes.restos = deSetembro.restos;
        }
        for (int q = 1; q <= mes; ++q)
            escreve(q + 12 - mes, doMes.liquidado[static_cast<size_t>(q - 1)]);
        if (doMes.restos)
            linhas.Escreve(calculada, "RNPROC", *doMes.restos);
        if (doAnterior) {
            const MesesDaLinha anterior = medeNoAno(*doAnterior, linha.medida.anterior, mes + 1, 12);
            const auto importada = importadas.find(linha.codigo);
            for (int q = mes + 1; q <= 12; ++q) {
                Currency valor = NaUnidade(anterior.liquidado[static_cast<size_t>(q - 1)], linhas.Divisor());
                if (importada != importadas.end())
                    valor += NaUnidade(importada->second[static_cast<size_t>(q - 1)], linhas.Divisor());
                calculada.Set(kMeses[q - mes - 1], valor);
            }
        } else if (const auto digitada = digitadas.find(linha.codigo); digitada != digitadas.end()) {
            for (int q = mes + 1; q <= 12; ++q)
                escreve(q - mes, digitada->second[static_cast<size_t>(q - 1)]);
        }
        Currency total;
        for (const char* coluna : kMeses)
            total += calculada.Money(coluna);
        calculada.Set("TOTAL", total);
    };
    const std::vector<Grupo<int>> grupos{{.grupos = {kDespesa}, .consulta = 0, .soma = 1}};
    const OperacaoDeSoma operacoes[] = {OperacaoDoAnexo1()};
    fiscal_reports::Calcula(linhas, catalogo, grupos, SomasDoAnexo1(preparo.leiaute, ano_, Layout()), operacoes,
                            progress_, mede);
}

// The expense total of Rio Grande do Sul adds the control accounts and takes off the IRRF and the restos of its
// natures; the alert limit comes before the prudential one.
void TDM_RGF_ANEXO1::EscreveRclDoRioGrandeDoSul(const Preparo& preparo, LinhasDoAnexo& linhas, Currency rcl) {
    const auto coluna = [&](int codigo, const char* nome) { return DaLinha(linhas, codigo, nome); };
    const auto escreve = [&](int codigo, Currency valor, std::optional<Currency> percentual) {
        EscreveDaRcl(linhas, codigo, valor, percentual);
    };
    escreve(60, rcl, std::nullopt);
    const Currency despesa = coluna(35, "TOTAL") + coluna(52, "TOTAL") - coluna(41, "TOTAL") - coluna(35, "RNPROC");
    if (!rcl.IsZero())
        escreve(61, despesa, Currency::Percentage(despesa, rcl));
    escreve(64, rcl.Share(preparo.limites.maximo), preparo.limites.maximo);
    const Currency maximo = coluna(64, "VALOR");
    escreve(62, maximo.MulDiv(90, 100, 2), preparo.limites.alerta);
    escreve(63, maximo.MulDiv(95, 100, 2), preparo.limites.prudencial);
}

Estante& TDM_RGF_ANEXO1::EstanteDaExecucao() {
    if (estante_)
        return *estante_;
    if (!estantePropria_)
        estantePropria_ = std::make_unique<Estante>();
    return *estantePropria_;
}

Currency TDM_RGF_ANEXO1::Emendas(const Preparo& preparo, bool deBancada) {
    const int mes = opcoes_.mes;
    const bool individuais = !deBancada;
    const char* tipoDigitado = individuais ? "TRANSF" : "TRANSF_BANCADA";
    const auto digitadas = [&](int ano, int de, int ate) {
        const std::optional<db::Sql> meses = SomaDosMeses(de, ate);
        if (!meses)
            return Currency();
        return conexao_
            .Scalar(db::Sql("SELECT :meses FROM ANEXO_RREO_03 WHERE ANO = :ano AND LAYOUT_STN = :layout AND "
                            "TIPO_RELATORIO = :tipo",
                            {{"meses", *meses},
                             {"ano", QString::number(ano)},
                             {"layout", LayoutGravado()},
                             {"tipo", tipoDigitado}}))
            .Money();
    };
    using Emenda = bool (*)(const FichaMensal&);
    const auto recebidas = [&](db::Connection& conexao, Emenda emenda, int ano, int deMes, int ateMes) {
        return EstanteDaExecucao().ReceitasMensaisDe(conexao, false).Recebido(ano, deMes, ateMes, emenda);
    };
    const Emenda doExercicio = individuais ? (ano_ == 2019 ? EmendaAntiga : EmendaIndividual) : EmendaDeBancada;
    const Emenda doAnterior = individuais ? (ano_ <= 2020 ? EmendaAntiga : EmendaIndividual) : EmendaDeBancada;

    Currency total = preparo.camara ? digitadas(ano_, 1, mes) : recebidas(conexao_, doExercicio, ano_, 1, mes);
    if (mes == 12)
        return total;
    if (!preparo.temAnoAnterior) {
        // The previous year's months of this annex as typed, on the amendments' own lines.
        const std::optional<db::Sql> meses = SomaDosMeses(mes + 1, 12);
        const std::optional<LinhasDaRcl> codigos = LinhasDaRclDe(ano_, preparo.leiaute);
        const std::optional<int> codigo = codigos ? std::optional(individuais ? codigos->emendasIndividuaisDigitadas
                                                                              : codigos->emendasDeBancadaDigitadas)
                                                  : std::nullopt;
        if (meses && codigo)
            total += conexao_
                         .Scalar(db::Sql("SELECT :meses FROM ANEXO_RGF_01 WHERE CODIGO = :codigo AND ANO = :ano AND "
                                         "LAYOUT_STN = :layout AND ",
                                         {{"meses", *meses},
                                          {"codigo", *codigo},
                                          {"ano", QString::number(ano_ - 1)},
                                          {"layout", LayoutGravado()}}) +
                                 DaSelecao())
                         .Money();
    } else if (preparo.camara) {
        total += digitadas(ano_ - 1, mes + 1, 12);
    } else {
        total += recebidas(*conexaoAnterior_, doAnterior, ano_ - 1, mes + 1, 12);
    }
    return total;
}

bool TDM_RGF_ANEXO1::CalculaRcl(const Preparo& preparo, LinhasDoAnexo& linhas) {
    const std::optional<LinhasDaRcl> codigos = LinhasDaRclDe(ano_, preparo.leiaute);
    Currency rcl;
    // A state without a layout has no revenue line to read.
    if (preparo.linhaDaRcl) {
        // The chamber's typed revenue is stored under December.
        const int mesDaRcl = preparo.camara ? 12 : opcoes_.mes;
        const db::Parameters doMes{
            {"mes", QString::number(mesDaRcl)}, {"ano", QString::number(ano_)}, {"layout", preparo.layoutDaRcl}};
        if (!preparo.camara && !conexao_.Exists(db::Sql(kAnexo3Gravado, doMes))) {
            rreo3::TDM_RREO_ANEXO3 anexo3(
                dm_, conexao_, conexaoAnterior_,
                {.mes = opcoes_.mes, .layout = preparo.layoutDaRcl, .apaga = opcoes_.apaga, .divisor = opcoes_.divisor},
                progress_);
            anexo3.LeDaEstante(EstanteDaExecucao());
            if (!anexo3.CALCULA_ANEXO3(false, false))
                return false;
        }
        // Stored rows are taken as they stand, whatever their divisor.
        std::map<int, Currency> anexo3;
        for (const db::Row& row : conexao_.Query(
                 db::Sql(QString("SELECT CODIGO, %1 AS VALOR FROM ANEXO_RREO_03 WHERE MES = :mes AND ANO = :ano AND "
                                 "LAYOUT_STN = :layout AND TIPO_RELATORIO <> 'TRANSF' AND "
                                 "TIPO_RELATORIO <> 'TRANSF_BANCADA' ORDER BY CODIGO")
                             .arg(db::Sql::Name(preparo.colunaDaRcl).Text()),
                         doMes)))
            anexo3.try_emplace(row.Int("CODIGO"), row.Money("VALOR").Rounded());
        const auto doAnexo3 = [&](int codigo) {
            const auto linha = anexo3.find(codigo);
            return linha == anexo3.end() ? Currency() : linha->second;
        };
        rcl = doAnexo3(*preparo.linhaDaRcl);
        // Rio Grande do Sul's revenue is the subtotal when it lost to the FUNDEB, less the individual amendments.
        if (preparo.leiaute == Leiaute::RioGrandeDoSul) {
            if (doAnexo3(51).IsPositive())
                rcl = doAnexo3(50);
            if (doAnexo3(53).IsPositive())
                rcl -= doAnexo3(53);
        }
    }
    if (!codigos)
        return true;

    const auto escreve = [&](int codigo, Currency valor, std::optional<Currency> percentual) {
        EscreveDaRcl(linhas, codigo, valor, percentual);
    };
    const auto valor = [&](int codigo) { return DaLinha(linhas, codigo); };
    if (preparo.leiaute == Leiaute::RioGrandeDoSul) {
        EscreveRclDoRioGrandeDoSul(preparo, linhas, rcl);
        return true;
    }
    escreve(codigos->rcl, rcl, std::nullopt);
    // Goiás sets the limits against the revenue itself.
    Currency ajustada = valor(codigos->rcl);
    if (codigos->emendasIndividuais) {
        escreve(*codigos->emendasIndividuais, NaUnidade(Emendas(preparo, false), opcoes_.divisor), std::nullopt);
        ajustada -= valor(*codigos->emendasIndividuais);
    }
    if (codigos->emendasDeBancada) {
        escreve(*codigos->emendasDeBancada, NaUnidade(Emendas(preparo, true), opcoes_.divisor), std::nullopt);
        ajustada -= valor(*codigos->emendasDeBancada);
    }
    if (codigos->rclAjustada)
        escreve(*codigos->rclAjustada, ajustada, std::nullopt);
    const Row* liquida = linhas.Acha(codigos->despesaLiquida);
    const Currency despesaTotal = liquida ? liquida->Money("TOTAL") + liquida->Money("RNPROC") : Currency();
    // Without a revenue the expense line keeps its zeros.
    if (!ajustada.IsZero())
        escreve(codigos->despesaTotal, despesaTotal, Currency::Percentage(despesaTotal, ajustada));
    escreve(codigos->limiteMaximo, ajustada.Share(preparo.limites.maximo), preparo.limites.maximo);
    const Currency maximo = valor(codigos->limiteMaximo);
    escreve(codigos->limitePrudencial, maximo.MulDiv(95, 100, 2), preparo.limites.prudencial);
    escreve(codigos->limiteDeAlerta, maximo.MulDiv(90, 100, 2), preparo.limites.alerta);
    return true;
}

} // namespace fiscal_reports::rgf1
