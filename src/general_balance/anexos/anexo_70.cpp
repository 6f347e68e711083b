#include "general_balance/anexos/anexo_70.h"

#include "general_balance/anexos/catalogo_da_despesa.h"
#include "general_balance/anexos/familia.h"
#include "general_balance/anexos/impressao.h"
#include "general_balance/anexos/modulos.h"
#include "general_balance/execucao.h"
#include "general_balance/relatorios/relatorios.h"
#include "platform/base/error.h"
#include "platform/db/connection.h"
#include "platform/values/number_text.h"

#include <QHash>

#include <array>
#include <set>

namespace general_balance {
namespace {

constexpr const char* kOrdem[] = {"LINHA_NUMERO"};
constexpr CelulaDoAnexo kCelulas[] = {
    {"LINHA_DESCRICAO", lrf::Tag::Descricao, FormaDaCelula::Texto},
    {"LINHA_VALOR1", lrf::Tag::Coluna, FormaDaCelula::Curto},
    {"LINHA_VALOR2", lrf::Tag::Coluna, FormaDaCelula::Curto},
    {"LINHA_VALOR3", lrf::Tag::Coluna, FormaDaCelula::Curto},
    {"LINHA_VALOR4", lrf::Tag::Coluna, FormaDaCelula::Curto},
};
constexpr DescritorDoAnexo kAnexo70{.numero = "70",
                                    .numeroXml = 70,
                                    .campos = kCamposDeQuatroValores,
                                    .ordem = kOrdem,
                                    .grupos = RegraDeGrupo::GrupoUnico,
                                    .celulas = kCelulas};

constexpr auto kTotalDasDespesas = "TOTAL DAS DESPESAS";

// The modality titles as the court's model of this annex writes them, which differ from the worksheets' in capitals,
// dashes and the citation of the complementary law.
struct Modalidade {
    int numero;
    const char* titulo;
};
constexpr Modalidade kModalidades[] = {
    {20, "Transferências à União"},
    {22, "Execução Orçamentária Delegada à União"},
    {30, "Transferências a Estados e ao Distrito Federal"},
    {31, "Transferências a Estados e ao Distrito Federal - Fundo a Fundo"},
    {32, "Execução Orçamentária Delegada a Estados e ao Distrito Federal"},
    {35, "Transferências Fundo a Fundo aos Estados e ao Distrito Federal à Conta de Recursos de Que Tratam os §§ 1º e "
         "2º do Art. 24 da Lei Complementar Nº 141, de 2012."},
    {36, "Transferências Fundo a Fundo aos Estados e ao Distrito Federal à Conta de Recursos de Que Trata o Art. 25 "
         "da Lei Complementar Nº 141, de 2012."},
    {40, "Transferências a Municípios"},
    {41, "Transferências a Municípios - Fundo a Fundo"},
    {42, "Execução Orçamentária Delegada a Municípios"},
    {45, "Transferências Fundo a Fundo aos Municípios à Conta de Recursos de Que Tratam os §§ 1º e 2º do Art. 24 da "
         "Lei Complementar Nº 141, de 2012."},
    {46, "Transferências Fundo a Fundo aos Municípios à Conta de Recursos de Que Trata o Art. 25 da Lei Complementar "
         "Nº 141, de 2012."},
    {50, "Transferências a Instituições Privadas Sem Fins Lucrativos"},
    {60, "Transferências a Instituições Privadas Com Fins Lucrativos"},
    {67, "Execução de Contrato de Parceria Público-Privada (Ppp)"},
    {70, "Transferências a Instituições Multigovernamentais"},
    {71, "Transferências a Consórcios Públicos Mediante Contrato de Rateio"},
    {72, "Execução Orçamentária Delegada a Consórcios Públicos"},
    {73, "Transferências a Consórcios Públicos Mediante Contrato de Rateio à Conta de Recursos de Que Tratam os §§1° "
         "e 2° do Art. 24 da Lei Complementar N° 141, de 2012"},
    {74, "Transferências a Consórcios Públicos Mediante Contrato de Rateio à Conta de Recursos de Que Trata o Art. 25 "
         "da Lei Complementar N° 141, de 2012"},
    {75, "Transferências a Instituições Multigovernamentais à Conta de Recursos de Que Tratam os §§1° e 2° do Art. 24 "
         "da Lei Complementar N° 141, de 2012"},
    {76, "Transferências a Instituições Multigovernamentais à Conta de Recursos de Que Trata o Art. 25 da Lei "
         "Complementar N° 141, de 2012"},
    {80, "Transferências ao Exterior"},
    {90, "Aplicações Diretas"},
    {91, "Aplicação Direta Decorrente de Operação Entre Órgãos, Fundos e Entidades Integrantes dos Orçamentos Fiscal "
         "e da Seguridade Social"},
    {92, "Aplicação Direta de Recursos Recebidos de Outros Entes da Federação Decorrentes de Delegação ou "
         "Descentralização"},
    {93, "Aplicação Direta Decorrente de Operação de Órgãos, Fundos e Entidades Integrantes dos Orçamentos Fiscal e "
         "da Seguridade Social Com Consórcio Público do Qual o Ente Participe"},
    {94, "Aplicação Direta Decorrente de Operação de Órgãos, Fundos e Entidades Integrantes dos Orçamentos Fiscal e "
         "da Seguridade Social Com Consórcio Público do Qual o Ente Não Participe"},
    {95, "Aplicação Direta à Conta de Recursos de Que Tratam os §§ 1° e 2° do Art. 24 da Lei Complementar N° 141, de "
         "2012"},
    {96, "Aplicação Direta à Conta de Recursos de Que Trata o Art. 25 da Lei Complementar N° 141, de 2012"},
    {99, "Reserva de Contingência ou Reserva do Rpps"},
};

// The 2019 lines are the 2020 worksheet's codes less these, with those below, in code order.
constexpr const char* kSo2020[] = {
    "3.1.90.12.00", "3.3.22.40.00", "3.3.30.30.00", "3.3.30.92.00", "3.3.40.30.00", "3.3.40.43.00", "3.3.40.92.00",
    "3.3.41.93.00", "3.3.42.32.00", "3.3.50.40.00", "3.3.80.04.00", "3.3.91.34.00", "3.3.92.32.00", "3.3.92.33.00",
    "4.4.22.00.00", "4.4.22.51.00", "4.4.22.52.00", "4.4.22.92.00", "4.4.22.93.00", "4.4.32.00.00", "4.4.32.20.00",
    "4.4.32.51.00", "4.4.32.52.00", "4.4.32.92.00", "4.4.32.93.00", "4.4.41.00.00", "4.4.41.41.00", "4.4.41.42.00",
    "4.4.41.92.00", "4.4.67.00.00", "4.4.67.82.00", "4.4.67.83.00", "4.4.92.00.00", "4.4.92.20.00", "4.4.92.51.00",
    "4.4.92.52.00", "4.4.50.40.00", "4.4.50.51.00", "4.4.72.40.00", "4.4.90.04.00", "4.4.90.14.00", "4.4.90.15.00",
    "4.4.90.17.00", "4.4.90.18.00", "4.4.90.40.00", "4.4.90.95.00", "4.4.91.40.00", "4.5.31.00.00", "4.5.31.41.00",
    "4.5.31.42.00", "4.5.32.00.00", "4.5.32.61.00", "4.5.32.64.00", "4.5.32.65.00", "4.5.32.66.00", "4.5.42.00.00",
    "4.5.42.64.00", "4.5.42.66.00", "4.5.70.00.00", "4.5.70.41.00", "4.5.70.42.00", "4.5.80.00.00", "4.5.80.66.00",
    "4.5.72.40.00", "4.5.90.27.00", "4.5.91.84.00", "4.6.90.26.00",
};
struct LinhaDe2019 {
    const char* codigo;
    const char* titulo;
};
constexpr LinhaDe2019 kSo2019[] = {
    {"3.3.60.39.00", "Outros Serviços de Terceiros – Pessoa Jurídica"},
    {"3.3.60.40.00", "Serviços de Tecnologia da Informação e Comunicação - Pessoa Jurídica"},
    {"4.4.60.41.00", "Contribuições"},
    {"4.4.60.42.00", "Auxílios"},
    {"4.4.60.43.00", "Subvenções Sociais"},
    {"4.4.60.81.00", "Distribuição Constitucional ou Legal de Receitas"},
    {"4.5.60.00.00", "Transferências a Instituições Privadas Com Fins Lucrativos"},
    {"4.5.60.41.00", "Contribuições"},
    {"4.5.60.92.00", "Despesas de Exercícios Anteriores"},
};

QString TituloDoCodigo(const QString& codigo) {
    const int modalidade = codigo.mid(4, 2).toInt();
    const bool deModalidade = codigo[2] != u'0' && modalidade != 0 && codigo.mid(7, 2) == u"00" && codigo[0] != u'9';
    if (deModalidade) {
        const auto titulo = std::ranges::find(kModalidades, modalidade, &Modalidade::numero);
        if (titulo != std::end(kModalidades))
            return QString::fromUtf8(titulo->titulo);
    }
    return NomeDaNatureza(codigo, Grafia::Iniciais);
}

// Characters 1, 3, 5-6 and 8-9: "3.1.90.11.00 - ..." is 319011; the total line's letters match no expense.
QString ChaveDaLinha(const QString& texto) {
    return texto.mid(0, 1) + texto.mid(2, 1) + texto.mid(4, 2) + texto.mid(7, 2);
}

// The column of a line's level: element 1, modality 2, group 3, category 4.
enum Coluna { Elemento = 1, ModalidadeDeAplicacao = 2, Grupo = 3, Categoria = 4 };

struct Empenhado {
    QString categoria, grupo, modalidade, elemento;
    Currency vadem;
};

// The suite's statement of this annex, as it stands: every commitment of the database, of all entities, on an
// appropriation of the budget. The print shows it too, under the names of its levels.
constexpr auto kEmpenhado = R"(
    SELECT DESPES.CATEGORIA, DESPES.GRUPO, DESPES.MODALIDADE, DESPES.ELEMENTO, DESPES.CATEC,
           SUM(COALESCE(DESPES.VADEM, 0)) AS VADEM
    FROM DESPES
    INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA
    WHERE DESDIS.CATEGORIA IS NOT NULL
    GROUP BY DESPES.CATEGORIA, DESPES.GRUPO, DESPES.MODALIDADE, DESPES.ELEMENTO, DESPES.CATEC)";

std::vector<Empenhado> LeEmpenhado(Execucao& execucao) {
    std::vector<Empenhado> empenhado;
    for (const db::Row& linha : execucao.dm.Conexao().Query(db::Sql(kEmpenhado)))
        empenhado.push_back({linha.Text("CATEGORIA"), linha.Text("GRUPO"), linha.Text("MODALIDADE"),
                             linha.Text("ELEMENTO"), linha.Money("VADEM")});
    return empenhado;
}

Table MontaLinhasXML70(Execucao& execucao) {
    Table linhas = DocumentoVazio(kAnexo70);
    QHash<QString, int> porChave;
    int total = -1;
    for (const LinhaDoAnexo70& linha : CatalogoDoAnexo70(execucao.chaves.exercicio)) {
        const QString chave = ChaveDaLinha(linha.texto);
        if (!porChave.contains(chave))
            porChave.insert(chave, linhas.RowCount());
        if (linha.texto == QLatin1String(kTotalDasDespesas))
            total = linhas.RowCount();
        linhas.Append({{"ENTIDADE", execucao.chaves.Entidade()},
                       {"ANEXO_NUMERO", 70},
                       {"ANEXO_DESCRICAO", kAnexo70.Descricao()},
                       {"ANEXO_TIPO", 3},
                       {"GRUPO_NUMERO", 1},
                       {"GRUPO_DESCRICAO", "Grupo 1"},
                       {"LINHA_NUMERO", linha.numero},
                       {"LINHA_CATEGORIA", chave},
                       {"LINHA_DESCRICAO", TextoGuardadoDaDespesa(linha.texto)},
                       {"LINHA_VALOR1", Currency()},
                       {"LINHA_VALOR2", Currency()},
                       {"LINHA_VALOR3", Currency()},
                       {"LINHA_VALOR4", Currency()}});
    }
    const auto soma = [&](int indice, int coluna, Currency valor) {
        const QString campo = QString("LINHA_VALOR%1").arg(coluna);
        linhas[indice].Set(campo, linhas[indice].Money(campo) + valor);
    };
    for (const Empenhado& e : LeEmpenhado(execucao)) {
        execucao.progress.ThrowIfCancelled();
        const std::pair<QString, int> niveis[] = {{e.categoria + "00000", Categoria},
                                                  {e.categoria + e.grupo + "0000", Grupo},
                                                  {e.categoria + e.grupo + e.modalidade + "00", ModalidadeDeAplicacao},
                                                  {e.categoria + e.grupo + e.modalidade + e.elemento, Elemento}};
        // A level without a line adds nothing, not even to the total: the court sees the totals differ.
        for (const auto& [chave, coluna] : niveis) {
            const auto linha = porChave.constFind(chave);
            if (linha == porChave.constEnd())
                continue;
            soma(*linha, coluna, e.vadem);
            if (total >= 0)
                soma(total, coluna, e.vadem);
        }
    }
    return linhas;
}

bool Cria_Xml70(Execucao& execucao, const QString& arquivo) {
    return CalculaDocumento(execucao, kAnexo70, arquivo, [&] { return MontaLinhasXML70(execucao); });
}

std::optional<lrf::Anexo> BG_XML_70(Execucao& execucao, const Documentos& documentos) {
    return EscreveDocumento(kAnexo70, documentos.Primeiro(), execucao.chaves.Entidade(), documentos.nota);
}

struct LinhaLida {
    QString descricao;
    std::array<Currency, 4> colunas;
};

// Lines 1, 386 and 696 of a stored document, zero where missing.
std::map<int, LinhaLida> LinhasLidas(Execucao& execucao, const QString& arquivo) {
    std::map<int, LinhaLida> lidas{{1, {}}, {386, {}}, {696, {}}};
    const std::optional<Table> documento = execucao.AbreAnexo(arquivo);
    if (!documento)
        return lidas;
    for (const Row& linha : LinhasDaEntidade(kAnexo70, *documento, execucao.chaves.Entidade())) {
        const auto lida = lidas.find(linha.Int("LINHA_NUMERO"));
        if (lida == lidas.end())
            continue;
        lida->second.descricao = linha.Text("LINHA_DESCRICAO");
        for (int coluna = 1; coluna <= 4; ++coluna)
            lida->second.colunas[static_cast<size_t>(coluna - 1)] = linha.Money(QString("LINHA_VALOR%1").arg(coluna));
    }
    return lidas;
}

QString Valor(Currency valor) {
    return FormatNumber(valor, "#,##0.00");
}

} // namespace

void ImprimirXML70(Execucao& execucao) {
    try {
        ImprimeDespesaPorCategoria(execucao.dm, execucao.chaves, DespesaPorCategoria(execucao.dm, db::Sql(kEmpenhado)),
                                   NotaDoAnexo(execucao, "70"));
    } catch (const Error& erro) {
        execucao.Falha("imprimir XML70", erro);
    }
}

std::vector<LinhaDoAnexo70> CatalogoDoAnexo70(int exercicio) {
    if (exercicio != 2019 && exercicio != 2020)
        return {};
    std::vector<std::pair<QString, QString>> codigos; // Code and its title.
    for (const QString& codigo : CodigosDaDespesa(CatalogoDaDespesa::De2020))
        codigos.emplace_back(codigo, TituloDoCodigo(codigo));
    if (exercicio == 2019) {
        const std::set<QString> so2020(std::begin(kSo2020), std::end(kSo2020));
        std::erase_if(codigos, [&](const auto& codigo) { return so2020.contains(codigo.first); });
        for (const LinhaDe2019& linha : kSo2019)
            codigos.emplace_back(QString::fromLatin1(linha.codigo), QString::fromUtf8(linha.titulo));
        std::ranges::sort(codigos);
    }
    std::vector<LinhaDoAnexo70> linhas;
    for (const auto& [codigo, titulo] : codigos)
        linhas.push_back({static_cast<int>(linhas.size()) + 1, codigo + " - " + titulo});
    linhas.push_back({static_cast<int>(linhas.size()) + 1, kTotalDasDespesas});
    return linhas;
}

bool BG_XML_70_Validar(Execucao& execucao, const QString& arquivo, const QString& arquivo2) {
    const std::map<int, LinhaLida> anexo = LinhasLidas(execucao, arquivo);
    const std::map<int, LinhaLida> outras = LinhasLidas(execucao, arquivo2);
    QStringList achados;
    const auto comparaColuna4 = [&](int numero, const QString& texto, const QString& chaveDaOutra) {
        const LinhaLida& a = anexo.at(numero);
        const LinhaLida& b = outras.at(numero);
        if (a.colunas[3] == b.colunas[3])
            return;
        achados << texto + "\r" + a.descricao + "\r" + QString("A70L%1C4 : ").arg(numero) + Valor(a.colunas[3]) + "\r" +
                       b.descricao + "\r" + chaveDaOutra + " : " + Valor(b.colunas[3]);
    };
    comparaColuna4(1,
                   "A \"Categoria Econômica\" das \"Despesas Correntes\" (linha 1 coluna 4) deve ser igual à soma das "
                   "\"Despesas Correntes\" \"Realizadas\" (linha 1 coluna 4)\rconstantes nas demais Unidades "
                   "Gestoras.\rChave : @A70L1C4 \rValidação : $V == @A8L1C4_SOM_PUG ",
                   "A8L1C4_SOM_PUG");
    comparaColuna4(386,
                   "A \"Categoria Econômica\" das \"Despesas de Capital\" (linha 386 coluna 4) deve ser igual à soma "
                   "das \"Despesas de Capital\" \"Realizadas\" (linha 386 coluna 4)\rconstantes nas demais Unidades "
                   "Gestoras.\rChave : @A70L386C4 \rValidação : $V == @A8L386C4_SOM_PUG ",
                   "A8L386C4_SOM_PUG");
    const LinhaLida& total = anexo.at(696);
    const Currency c1 = total.colunas[0];
    if (!c1.IsPositive() || c1 != total.colunas[1] || c1 != total.colunas[2] || c1 != total.colunas[3]) {
        // "igual a ao" and "so" are the court's own words.
        QString achado = "O \"Total\" do \"Elemento de Despesa\" (linha 696 coluna 1) deve ser maior que zero e igual "
                         "a ao \"Total\" da\r\"Modalidade de Aplicação\" (linha 696 coluna 2), so \"Total\" do \"Grupo "
                         "de Despesa\" (linha 696 coluna 3) e ao \"Total\" da \"Categoria Econômica\" (linha\r696 "
                         "coluna 4).\rChave : @A70L696C1 \rValidação : ($V > 0) && ($V == @A70L696C2) && ($V == "
                         "@A70L696C3) && ($V == @A70L696C4) ";
        for (int coluna = 1; coluna <= 4; ++coluna)
            achado += "\r" + total.descricao + "\r" + QString("A70L696C%1 : ").arg(coluna) +
                      Valor(total.colunas[static_cast<size_t>(coluna - 1)]);
        achados << achado;
    }
    comparaColuna4(696,
                   "O \"Total\" da \"Categoria Econômica\" (linha 696 coluna 4) deve ser igual à soma dos \"Totais\" "
                   "\"Realizados\" (linha\r696 coluna 4) constantes nas demais Unidades Gestoras.\rChave : "
                   "@A70L696C4 \rValidação : $V == @A8L696C4_SOM_PUG ",
                   "A8L696C4_SOM_PUG");
    for (const QString& achado : achados)
        execucao.GravaMemoValidacoes(arquivo, achado);
    return achados.isEmpty();
}

const Ganchos kGanchosAnexo70{.calcula = Cria_Xml70, .escreve = BG_XML_70};

} // namespace general_balance
