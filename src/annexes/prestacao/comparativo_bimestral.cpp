#include "annexes/prestacao/comparativo_bimestral.h"

#include "annexes/frame/moldura.h"
#include "core/dm.h"
#include "platform/db/connection.h"

namespace annexes {
namespace {

constexpr auto kCabecalhos = "SELECT CODRE, NIVEL, SUBSTRING(NOMRE FROM 1 FOR 100) AS NOMRE FROM RECTAB";
constexpr auto kOrcado = R"(
    SELECT CODRE, SUM(TOTOR) AS VALOR FROM RECDIS WHERE CODRE NOT STARTING WITH '9' GROUP BY CODRE)";
constexpr auto kDeducoesOrcadas = R"(
    SELECT R.CODRE, SUM(D.VALOR) AS VALOR
    FROM RECORC_DEDUCOES D INNER JOIN RECDIS R ON R.FICHA = D.FICHA
    WHERE R.EXTRA = 'N'
    GROUP BY R.CODRE)";
constexpr auto kPrevisto = R"(
    SELECT CODRE, SUM(:primeiro) AS PRIMEIRO, SUM(:segundo) AS SEGUNDO FROM PREREC GROUP BY CODRE)";
// What each revenue code collected in the bimester and from January to its end; of the deductions, by the code of
// the sheet that they deduct from, when that sheet has a forecast deduction: the deductions are those records'.
constexpr auto kArrecadado = R"(
    SELECT R.CODRE, SUM(CASE WHEN C.DTLAN >= :inicio THEN C.VAREC END) AS BIMESTRE, SUM(C.VAREC) AS EXERCICIO
    FROM RECEIT C INNER JOIN RECDIS R ON R.FICHA = C.FICHA
    WHERE R.EXTRA = 'N' AND C.DTLAN BETWEEN :janeiro AND :fim
    GROUP BY R.CODRE)";
constexpr auto kDeducoesArrecadadas = R"(
    SELECT R.CODRE, SUM(CASE WHEN C.DTLAN >= :inicio THEN C.VAREC END) AS BIMESTRE, SUM(C.VAREC) AS EXERCICIO
    FROM RECEIT C INNER JOIN RECDIS R ON R.FICHA = C.FICHADEDUZ
    WHERE R.EXTRA = 'N' AND C.DTLAN BETWEEN :janeiro AND :fim
      AND EXISTS (SELECT 1 FROM RECORC_DEDUCOES D WHERE D.FICHA = C.FICHADEDUZ)
    GROUP BY R.CODRE)";

constexpr auto kTotalDasDeducoes = "90000.00.0.0.0";

constexpr std::array kMeses = {"VJANEIRO", "VFEVEREIRO", "VMARCO",    "VABRIL",   "VMAIO",     "VJUNHO",
                               "VJULHO",   "VAGOSTO",    "VSETEMBRO", "VOUTUBRO", "VNOVEMBRO", "VDEZEMBRO"};

struct Cabecalho {
    QString nome;
    Currency orcadoNoBimestre;
    Currency arrecadadoNoBimestre;
    Currency orcadoNoExercicio;
    Currency arrecadadoNoExercicio;
};

struct Rubrica {
    int nivel = 0;
    QString nome;
};

class Comparativo {
public:
    explicit Comparativo(std::map<QString, Rubrica> rubricas) : rubricas_(std::move(rubricas)) {
        for (const auto& [codigo, rubrica] : rubricas_) {
            if (!codigo.startsWith('9'))
                linhas_[codigo] = {rubrica.nome, {}, {}, {}, {}};
        }
    }

    // The six headings of a revenue code's upper levels, as deductions: "9" and the heading, cut to 14.
    QStringList CadeiaDeDeducao(const QString& codigo) {
        constexpr std::array<std::pair<int, const char*>, 6> kNiveis = {{{1, "000.00.0.0.00"},
                                                                         {2, "00.00.0.0.00"},
                                                                         {3, "0.00.0.0.00"},
                                                                         {4, ".00.0.0.00"},
                                                                         {7, ".0.0.00"},
                                                                         {9, ".0.00"}}};
        QStringList cadeia;
        for (const auto& [tamanho, resto] : kNiveis) {
            const QString cabecalho = codigo.left(tamanho) + resto;
            const auto rubrica = rubricas_.find(cabecalho);
            if (rubrica == rubricas_.end()) {
                cadeia << QString();
                continue;
            }
            const QString deducao = ("9" + cabecalho).left(14);
            linhas_.try_emplace(deducao, Cabecalho{"(R) DEDUCOES DA " + rubrica->second.nome.left(44), {}, {}, {}, {}});
            cadeia << deducao;
        }
        return cadeia;
    }

    void CriaTotalDasDeducoes() {
        for (const auto& [codigo, rubrica] : rubricas_) {
            if (codigo.startsWith("9999")) {
                linhas_.try_emplace(kTotalDasDeducoes, Cabecalho{"DEDUCOES", {}, {}, {}, {}});
                return;
            }
        }
    }

    // A revenue amount: its own heading and those above it.
    void Soma(const QString& codigo, Currency Cabecalho::*campo, Currency valor) {
        const auto rubrica = rubricas_.find(codigo);
        AdicionaSeHouver(codigo, campo, valor);
        if (rubrica != rubricas_.end()) {
            for (const QString& acima : NiveisAcima(codigo, rubrica->second.nivel))
                AdicionaSeHouver(acima, campo, valor);
        }
    }

    // A deduction: the deductions' total, the first level, and each next one until a level repeats the one above.
    void SomaDeducao(const QStringList& cadeia, Currency Cabecalho::*campo, Currency valor) {
        AdicionaSeHouver(kTotalDasDeducoes, campo, valor);
        for (qsizetype nivel = 0; nivel < cadeia.size(); ++nivel) {
            if (nivel > 0 && cadeia[nivel] == cadeia[nivel - 1])
                break;
            if (!cadeia[nivel].isEmpty())
                AdicionaSeHouver(cadeia[nivel], campo, valor);
        }
    }

    Table Tabela() const {
        Table tabela({{"CODRE"},
                      {"NOME"},
                      {"ORC1", FieldType::Money},
                      {"ARR1", FieldType::Money},
                      {"DIFMAIS1", FieldType::Money},
                      {"DIFMENOS1", FieldType::Money},
                      {"ORC2", FieldType::Money},
                      {"ARR2", FieldType::Money},
                      {"DIFMAIS2", FieldType::Money},
                      {"DIFMENOS2", FieldType::Money},
                      {"GERAL", FieldType::Boolean}});
        for (const auto& [codigo, linha] : linhas_) {
            const Currency orc1 = linha.orcadoNoBimestre;
            const Currency arr1 = linha.arrecadadoNoBimestre;
            const Currency orc2 = linha.orcadoNoExercicio;
            const Currency arr2 = linha.arrecadadoNoExercicio;
            if (orc1.IsZero() && arr1.IsZero() && orc2.IsZero() && arr2.IsZero())
                continue;
            tabela.Append({{"CODRE", codigo},
                           {"NOME", linha.nome},
                           {"ORC1", orc1},
                           {"ARR1", arr1},
                           {"DIFMAIS1", orc1 >= arr1 ? Currency() : arr1 - orc1},
                           {"DIFMENOS1", orc1 >= arr1 ? orc1 - arr1 : Currency()},
                           {"ORC2", orc2},
                           {"ARR2", arr2},
                           {"DIFMAIS2", orc2 >= arr2 ? Currency() : arr2 - orc2},
                           {"DIFMENOS2", orc2 >= arr2 ? orc2 - arr2 : Currency()},
                           // The level-1 headings and the deductions' total make the general total.
                           {"GERAL", codigo.mid(1, 2) == "00"}});
        }
        return tabela;
    }

private:
    void AdicionaSeHouver(const QString& codigo, Currency Cabecalho::*campo, Currency valor) {
        const auto linha = linhas_.find(codigo);
        if (linha != linhas_.end())
            linha->second.*campo += valor;
    }

    std::map<QString, Rubrica> rubricas_;
    std::map<QString, Cabecalho> linhas_;
};

struct Bimestre {
    int numero;
    QDate inicio;
    QDate fim;
};

Bimestre BimestreDoMes(int exercicio, int mes) {
    const int numero = (std::clamp(mes, 1, 12) + 1) / 2;
    const QDate inicio(exercicio, 2 * numero - 1, 1);
    return {numero, inicio, inicio.addMonths(2).addDays(-1)};
}

} // namespace

QStringList NiveisAcima(const QString& codigo, int nivel) {
    struct Passo {
        int nivel;
        qsizetype inicio;
        QString zeros;
        qsizetype digito; // the level's own digit, which a heading of the level has when it is not zero
        qsizetype mantem;
        QString completa;
    };
    const std::array<Passo, 6> kPassos = {{{7, 10, "0.00", 8, 10, "0.00"},
                                           {6, 8, "0.0.00", 5, 8, "0.0.00"},
                                           {5, 5, "00.0.0.00", 3, 5, "00.0.0.00"},
                                           {4, 3, "0.00.0.0.00", 2, 3, "0.00.0.0.00"},
                                           {3, 2, "00.00.0.0.00", 1, 2, "00.00.0.0.00"},
                                           {2, 1, "000.00.0.0.00", -1, 1, "000.00.0.0.00"}}};
    QStringList acima;
    for (const Passo& passo : kPassos) {
        if (passo.nivel > nivel)
            continue;
        const bool temNivel = codigo.mid(passo.inicio, passo.zeros.size()) != passo.zeros;
        const bool temDigito =
            passo.digito < 0 || (passo.nivel == 6 ? codigo.mid(5, 2) != "00" : codigo.mid(passo.digito, 1) != "0");
        if (temNivel && temDigito)
            acima << codigo.left(passo.mantem) + passo.completa;
    }
    return acima;
}

Table CarregaComparativoBimestral(TDM& dm, const Contexto& contexto) {
    db::Connection& conexao = dm.Conexao();
    const Bimestre bimestre = BimestreDoMes(dm.Exercicio(), contexto.mes);

    std::map<QString, Rubrica> rubricas;
    for (const db::Row& linha : conexao.Query(kCabecalhos))
        rubricas[linha.Text("CODRE")] = {linha.OptionalInt("NIVEL").value_or(0), linha.Text("NOMRE")};
    Comparativo comparativo(std::move(rubricas));
    comparativo.CriaTotalDasDeducoes();

    std::map<QString, QStringList> cadeias;
    const auto cadeia = [&](const QString& codigo) -> const QStringList& {
        auto [posicao, nova] = cadeias.try_emplace(codigo);
        if (nova)
            posicao->second = comparativo.CadeiaDeDeducao(codigo);
        return posicao->second;
    };
    const auto valor = [](const db::Row& linha, const char* coluna) {
        return linha.OptionalMoney(coluna).value_or(Currency());
    };

    for (const db::Row& linha : conexao.Query(kDeducoesOrcadas))
        comparativo.SomaDeducao(cadeia(linha.Text("CODRE")), &Cabecalho::orcadoNoExercicio, valor(linha, "VALOR"));
    for (const db::Row& linha : conexao.Query(kOrcado))
        comparativo.Soma(linha.Text("CODRE"), &Cabecalho::orcadoNoExercicio, valor(linha, "VALOR"));
    const size_t primeiro = static_cast<size_t>(2 * bimestre.numero - 2);
    for (const db::Row& linha : conexao.Query(kPrevisto, {{"primeiro", db::Sql::Name(kMeses[primeiro])},
                                                          {"segundo", db::Sql::Name(kMeses[primeiro + 1])}}))
        comparativo.Soma(linha.Text("CODRE"), &Cabecalho::orcadoNoBimestre,
                         valor(linha, "PRIMEIRO") + valor(linha, "SEGUNDO"));
    const db::Parameters periodo{
        {"inicio", bimestre.inicio}, {"janeiro", QDate(dm.Exercicio(), 1, 1)}, {"fim", bimestre.fim}};
    for (const db::Row& linha : conexao.Query(kArrecadado, periodo)) {
        comparativo.Soma(linha.Text("CODRE"), &Cabecalho::arrecadadoNoBimestre, valor(linha, "BIMESTRE"));
        comparativo.Soma(linha.Text("CODRE"), &Cabecalho::arrecadadoNoExercicio, valor(linha, "EXERCICIO"));
    }
    for (const db::Row& linha : conexao.Query(kDeducoesArrecadadas, periodo)) {
        const QStringList& niveis = cadeia(linha.Text("CODRE"));
        comparativo.SomaDeducao(niveis, &Cabecalho::arrecadadoNoBimestre, valor(linha, "BIMESTRE"));
        comparativo.SomaDeducao(niveis, &Cabecalho::arrecadadoNoExercicio, valor(linha, "EXERCICIO"));
    }
    return comparativo.Tabela();
}

void ImprimeComparativoBimestral(TDM& dm, const Contexto& contexto) {
    if (contexto.entidades.GetTipo() == Entidades::Tipo::Uma) {
        dm.Mensagem("Emissão desse Anexo somente CONSOLIDADO.", MessageKind::Warning, "Atenção");
        return;
    }
    Contexto consolidado = contexto;
    consolidado.entidades = Entidades::Todas();
    // It has neither a date of signing nor a footer date.
    consolidado.dataAssinatura.clear();
    consolidado.dataRodape = false;
    Table linhas = CarregaComparativoBimestral(dm, consolidado);
    Currency totais[4];
    for (const Row& linha : linhas) {
        if (!linha.Bool("GERAL"))
            continue;
        totais[0] += linha.Money("ORC1");
        totais[1] += linha.Money("ARR1");
        totais[2] += linha.Money("ORC2");
        totais[3] += linha.Money("ARR2");
    }
    const auto mais = [](Currency orcado, Currency arrecadado) {
        return orcado > arrecadado ? Currency() : arrecadado - orcado;
    };
    const auto menos = [](Currency orcado, Currency arrecadado) {
        return orcado > arrecadado ? orcado - arrecadado : Currency();
    };
    Relatorio relatorio = AbreRelatorio(dm, consolidado, ":/src/annexes/prestacao/comparativo_bimestral.layout",
                                        "COMPARATIVO DA RECEITA ORCADA COM A ARRECADADA");
    relatorio.Set({{"Comparativo.Bimestre",
                    QString("%1º. Bimestre - CONSOLIDADO").arg(BimestreDoMes(dm.Exercicio(), contexto.mes).numero)},
                   {"Comparativo.Exercicio", QString::number(dm.Exercicio())},
                   {"Total.ORC1", totais[0]},
                   {"Total.ARR1", totais[1]},
                   {"Total.DIFMAIS1", mais(totais[0], totais[1])},
                   {"Total.DIFMENOS1", menos(totais[0], totais[1])},
                   {"Total.ORC2", totais[2]},
                   {"Total.ARR2", totais[3]},
                   {"Total.DIFMAIS2", mais(totais[2], totais[3])},
                   {"Total.DIFMENOS2", menos(totais[2], totais[3])}});
    relatorio.Add("Receitas", std::move(linhas));
    ImprimeRelatorio(dm, std::move(relatorio));
}

} // namespace annexes
