// The consolidated general balance of the open year: the legal act that the settings file names, the notes of the
// annexes, investments of the kinds that annex 188 sorts by function, the typed annexes and, on the last day, the
// current net revenue of the fiscal report.
#include "demo/municipality/general_balance.h"

#include "demo/municipality/areas.h"
#include "demo/municipality/budget.h"
#include "demo/municipality/editor_rtf.h"
#include "demo/municipality/planning/planning.h"
#include "platform/base/error.h"
#include "platform/files/ini_file.h"

#include <QFileInfo>

namespace demo {
namespace {

// parSTN.ini in the documents folder, [BGMS] AmparoLegal: the act that cancelled unpaid commitments.
void EscreveAmparoLegal(const Year& year) {
    IniFile parametros(QFileInfo(year.folder.Exercise(year.books.Ano()).file).absolutePath() + "/parSTN.ini");
    parametros.Set("BGMS", "AmparoLegal", QString("0001/%1").arg(year.books.Ano()));
    parametros.Save();
}

struct Nota {
    int numero;
    const char* titulo;
    std::vector<const char*> paragrafos;
};

// Of annexes 188, 189 and 05. Their texts hold what the delivery must escape.
const Nota kNotas[] = {
    {1036,
     "Obras e serviços por função",
     {"As despesas com passagens, consultoria & outros serviços de terceiros foram classificadas por função e "
      "subfunção.",
      "A obra da Rua dos Ipês, contratada por “tomada de preços”, está em andamento: execução < 50%.",
      "Os encargos especiais (função 28) constam apenas da coluna \"Operações Especiais\"."}},
    {1037,
     "Receita corrente líquida",
     {"A receita corrente líquida dos últimos doze meses segue o Manual de Demonstrativos Fiscais.",
      "As deduções para o FUNDEB & as contribuições ao regime próprio são excluídas da receita “corrente”."}},
    {1038,
     "Recursos da COVID-19",
     {"Os recursos recebidos da União & do Estado para o enfrentamento da pandemia foram controlados por fonte.",
      "Não houve execução de “Auxílio Cultura” (Lei nº 14.017/2020); despesas < R$ 1.000,00 estão em \"Outras "
      "Ações\".",
      "Os restos a pagar não processados serão liquidados no exercício seguinte."}},
};

// December, the scope of an entity (1), and the first two characters of "0000": the consolidated balance's.
QString ChaveConsolidada(int ano) {
    return QString::number(ano) + "12" + "1" + "00";
}

void GuardaNotas(Books& books) {
    constexpr int kNotaDeDemonstrativo = 1000;
    for (const Nota& nota : kNotas) {
        QStringList paragrafos;
        for (const char* paragrafo : nota.paragrafos)
            paragrafos << QString::fromUtf8(paragrafo);
        books.Insert("DOCUMENTOS_RTF", {{"NUMERO", nota.numero},
                                        {"TIPO", kNotaDeDemonstrativo},
                                        {"CHAVE", ChaveConsolidada(books.Ano())},
                                        {"DATADOC", books.Dia(12, 31)},
                                        {"DIGITADO", "S"},
                                        {"RTF", NotaDoEditor(QString::fromUtf8(nota.titulo), paragrafos)}});
    }
}

const Investimento kInvestimentos[] = {
    {"04.122.0002.2003", "4.4.90.33", 8'400_brl, 1},
    {"04.122.0002.2003", "4.4.90.35", 36'500_brl, 2},
    {"15.452.0005.2004", "4.4.90.39", 52'800_brl, 4},
    {"28.843.0002.3001", "4.4.90.35", 14'250_brl, 3},
};

FichaDespesa FichaDaAcao(Books& books, const QString& acao) {
    for (const FichaDespesa& ficha : books.Despesas()) {
        if (ficha.cfpro.startsWith(acao + u'.'))
            return ficha;
    }
    throw Error("Não há ficha da ação " + acao + ".");
}

// The budget left these elements out, so a decree opens their sheets from the contingency reserve in April. Each is
// committed in May, liquidated in part in June and paid in part in July.
void PlanejaInvestimentos(Year& year) {
    Books& books = year.books;
    year.On(4, 14, [&year, &books](QDate dia) {
        const Lei lei = LeiOrcamentaria(year);
        Decreto decreto{dia, lei.numero, lei.data, {}};
        Currency total;
        std::vector<FichaDespesa> fichas;
        for (const Investimento& investimento : kInvestimentos) {
            const FichaDespesa modelo = FichaDaAcao(books, investimento.acao);
            const FichaDespesa& ficha = fichas.emplace_back(
                AbrirFicha(books, modelo, investimento.elemento + QString(".00"), Credito::Ordinario));
            const Currency valor = investimento.valor * year.Scale();
            decreto.alteracoes.push_back({ficha, valor});
            total += valor;
        }
        decreto.alteracoes.push_back({books.Despesa(kPrefeitura, "9.9.99.99"), -total});
        Decretar(books, decreto);

        for (size_t indice = 0; indice < fichas.size(); ++indice) {
            const Currency valor = kInvestimentos[indice].valor * year.Scale();
            const int credor = year.Company();
            year.On(5, 6, [&year, &books, ficha = fichas[indice], valor, credor](QDate maio) {
                const Empenho empenho =
                    Empenhar(books, {.data = maio, .ficha = ficha, .valor = valor, .credor = credor});
                year.On(6, 10, [&year, &books, empenho, valor](QDate junho) {
                    const Liquidacao liquidacao = Liquidar(books, empenho, junho, valor.MulDiv(70, 100).Rounded());
                    year.On(7, 8, [&books, liquidacao, valor](QDate julho) {
                        Pagar(books, liquidacao, {.data = julho, .valor = valor.MulDiv(50, 100).Rounded()});
                    });
                });
            });
        }
    });
}

} // namespace

std::span<const Investimento> Investimentos() {
    return kInvestimentos;
}

void AddGeneralBalance(Year& year) {
    // Once every area has registered its revenue codes and deductions.
    EscreverModeloDeReceitasDoBalanco(year.books, QFileInfo(year.folder.Pcasp().file).path());
    EscreveAmparoLegal(year);
    GuardaNotas(year.books);
    PlanejaInvestimentos(year);
    GuardaAnexosDigitados(year);
    GuardaAnexosDigitadosDasEntidades(year);
    // After every receipt of the year, which come on working days.
    year.On(12, 31, [&books = year.books](QDate) { GuardaReceitaCorrenteLiquida(books); });
}

std::vector<::Field> ComCabecalho(std::vector<::Field> proprios) {
    std::vector<::Field> campos{{"ENTIDADE", FieldType::Integer},          {"ANEXO_NUMERO", FieldType::Integer},
                                {"ANEXO_DESCRICAO", FieldType::Text, 100}, {"ANEXO_TIPO", FieldType::Integer},
                                {"GRUPO_NUMERO", FieldType::Integer},      {"GRUPO_DESCRICAO", FieldType::Text, 100}};
    campos.insert(campos.end(), proprios.begin(), proprios.end());
    return campos;
}

NamedValues Cabecalho(int empresa, int anexo, int grupo, int tipo) {
    return {{"ENTIDADE", empresa}, {"ANEXO_NUMERO", anexo}, {"ANEXO_DESCRICAO", QString("Anexo %1 - BG").arg(anexo)},
            {"ANEXO_TIPO", tipo},  {"GRUPO_NUMERO", grupo}, {"GRUPO_DESCRICAO", QString("Grupo %1").arg(grupo)}};
}

NamedValues Mais(NamedValues valores, const NamedValues& outros) {
    valores.insert(valores.end(), outros.begin(), outros.end());
    return valores;
}

} // namespace demo
