// The official code lists: functional, economic, revenue and sources of funds.
#include "demo/codes/despesas.h"
#include "demo/codes/receitas.h"
#include "demo/municipality/areas.h"

namespace demo {
namespace {

using Names = std::map<QString, const char*>;

// clang-format off
const Names kFuncoes = {
    {"01", "Legislativa"}, {"02", "Judiciária"}, {"03", "Essencial à Justiça"}, {"04", "Administração"},
    {"05", "Defesa Nacional"}, {"06", "Segurança Pública"}, {"07", "Relações Exteriores"}, {"08", "Assistência Social"},
    {"09", "Previdência Social"}, {"10", "Saúde"}, {"11", "Trabalho"}, {"12", "Educação"}, {"13", "Cultura"},
    {"14", "Direitos da Cidadania"}, {"15", "Urbanismo"}, {"16", "Habitação"}, {"17", "Saneamento"},
    {"18", "Gestão Ambiental"}, {"19", "Ciência e Tecnologia"}, {"20", "Agricultura"}, {"21", "Organização Agrária"},
    {"22", "Indústria"}, {"23", "Comércio e Serviços"}, {"24", "Comunicações"}, {"25", "Energia"}, {"26", "Transporte"},
    {"27", "Desporto e Lazer"}, {"28", "Encargos Especiais"}, {"99", "Reserva de Contingência"}};

const Names kSubfuncoes = {
    {"031", "Ação Legislativa"}, {"122", "Administração Geral"}, {"244", "Assistência Comunitária"},
    {"272", "Previdência do Regime Estatutário"}, {"301", "Atenção Básica"},
    {"302", "Assistência Hospitalar e Ambulatorial"}, {"306", "Alimentação e Nutrição"}, {"361", "Ensino Fundamental"},
    {"362", "Ensino Médio"}, {"365", "Educação Infantil"}, {"451", "Infraestrutura Urbana"}, {"452", "Serviços Urbanos"},
    {"541", "Preservação e Conservação Ambiental"}, {"752", "Energia Elétrica"}, {"782", "Transporte Rodoviário"},
    {"843", "Serviço da Dívida Interna"}, {"997", "Reserva do RPPS"}, {"999", "Reserva de Contingência"}};

const Names kCategorias = {{"3", "Despesas Correntes"}, {"4", "Despesas de Capital"}, {"9", "Reserva de Contingência"}};

const Names kGrupos = {
    {"1", "Pessoal e Encargos Sociais"}, {"2", "Juros e Encargos da Dívida"}, {"3", "Outras Despesas Correntes"},
    {"4", "Investimentos"}, {"5", "Inversões Financeiras"}, {"6", "Amortização da Dívida"},
    {"9", "Reserva de Contingência"}};

const Names kModalidades = {
    {"50", "Transferências a Instituições Privadas sem Fins Lucrativos"}, {"71", "Transferências a Consórcios Públicos"},
    {"90", "Aplicações Diretas"}, {"91", "Aplicação Direta entre Órgãos, Fundos e Entidades"}, {"99", "A Definir"}};

const Names kElementos = {
    {"01", "Aposentadorias, Reserva Remunerada e Reformas"}, {"03", "Pensões"},
    {"05", "Outros Benefícios Previdenciários do Servidor ou do Militar"},
    {"11", "Vencimentos e Vantagens Fixas - Pessoal Civil"}, {"16", "Outras Despesas Variáveis - Pessoal Civil"},
    {"34", "Outras Despesas de Pessoal - Contratos de Terceirização"}, {"91", "Sentenças Judiciais"},
    {"92", "Despesas de Exercícios Anteriores"}, {"94", "Indenizações e Restituições Trabalhistas"}, {"13", "Obrigações Patronais"}, {"14", "Diárias - Civil"},
    {"21", "Juros sobre a Dívida por Contrato"}, {"30", "Material de Consumo"},
    {"32", "Material, Bem ou Serviço para Distribuição Gratuita"}, {"33", "Passagens e Despesas com Locomoção"},
    {"35", "Serviços de Consultoria"}, {"36", "Outros Serviços de Terceiros - Pessoa Física"},
    {"39", "Outros Serviços de Terceiros - Pessoa Jurídica"}, {"43", "Subvenções Sociais"},
    {"47", "Obrigações Tributárias e Contributivas"}, {"51", "Obras e Instalações"},
    {"52", "Equipamentos e Material Permanente"}, {"61", "Aquisição de Imóveis"},
    {"70", "Rateio pela Participação em Consórcio Público"}, {"71", "Principal da Dívida Contratual Resgatado"},
    {"93", "Indenizações e Restituições"}, {"99", "Reserva de Contingência"}};
// clang-format on

void InsertNames(Books& books, const char* table, const char* key, const Names& names) {
    for (const auto& [code, name] : names)
        books.Insert(table, {{key, code}, {"NOME", name}});
}

void InsertExpenseCodes(Books& books) {
    Names codes;
    const auto addHeadings = [&](const QString& catec) {
        const QStringList parts = catec.split(u'.');
        codes[catec.left(1) + ".0.00.00.00"] = kCategorias.at(parts[0]);
        codes[catec.left(3) + ".00.00.00"] = kGrupos.at(parts[1]);
        codes[catec.left(6) + ".00.00"] = kModalidades.at(parts[2]);
        codes[catec.left(9) + ".00"] = kElementos.at(parts[3]);
    };
    for (const NaturezaDeDespesa& natureza : NaturezasDeDespesa()) {
        addHeadings(natureza.catec);
        codes[natureza.catec] = natureza.nome;
    }
    addHeadings("9.9.99.99.00");
    for (const auto& [catec, nome] : codes)
        RegistraNatureza(books, catec, nome);
}

// The place of the last group of digits that is not zero.
int RevenueLevel(const QString& codre) {
    const QStringList groups = codre.left(4).split("", Qt::SkipEmptyParts) + codre.mid(5).split(u'.');
    int level = groups.size();
    while (groups[level - 1].toInt() == 0)
        --level;
    return level;
}

void InsertRevenueCodes(Books& books) {
    constexpr int kLocalLevel = 8; // Below the official table: the municipality's own detail.
    for (const NaturezaDeReceita& natureza : NaturezasDeReceita()) {
        const QString codre = natureza.codre;
        const int level = RevenueLevel(codre);
        books.Insert("RECTAB", {{"CODRE", codre},
                                {"NOMRE", natureza.nome},
                                {"NIVEL", level},
                                {"TIPO", natureza.variacao ? "A" : "S"},
                                {"CODRE_ORIGEM", codre.left(11) + ".00"},
                                {"CODRENUMERO", QString(codre).remove(u'.')},
                                {"COD_TCE", level == kLocalLevel ? Value(codre) : Value()},
                                {"VALIDO", "S"},
                                {"IMPORTADO", "S"}});
    }
}

void InsertSources(Books& books) {
    books.Insert("FONINDUSO", {{"FONINDUSO", 0}, {"DESCRICAO", "Não Destinados à Contrapartida"}});
    books.Insert("FONGRUPO", {{"FONGRUPO", "1"}, {"FONGRUPODESC", "Recursos do Exercício Corrente"}, {"FONTIPO", "1"}});
    books.Insert("FONGRUPO",
                 {{"FONGRUPO", "2"}, {"FONGRUPODESC", "Recursos de Exercícios Anteriores"}, {"FONTIPO", "2"}});
    std::set<QString> inserted;
    const auto isNew = [&](const QString& code) { return inserted.insert(code).second; };
    for (const Fonte& fonte : Fontes()) {
        const QString codigo = QString(fonte.codigo).mid(1, 2);
        const QString vinculo = QString(fonte.codigo).mid(3);
        if (isNew(codigo)) {
            books.Insert("FONCODIGO", {{"FONCODIGO", codigo},
                                       {"FONCODIGODESC", fonte.nome},
                                       {"TIPO", "P"},
                                       {"VINCULADO", codigo <= "02" ? "N" : "S"},
                                       {"GRVINCULADO", fonte.area}});
        }
        if (isNew(vinculo)) {
            books.Insert("VINGRUPO", {{"VINGRUPO", vinculo}, {"VINGRUPONOME", fonte.vinculo}});
            books.Insert("VINCODIGO", {{"VINGRUPO", vinculo},
                                       {"VINCODIGO", "000"},
                                       {"VINCODIGONOME", fonte.vinculo},
                                       {"PADRAO", "S"},
                                       {"TIPO", vinculo == "000" ? "R" : "V"}});
        }
        if (isNew(fonte.nacional))
            books.Insert("FONTE_STN", {{"FONTE_STN", fonte.nacional}, {"NOME", fonte.nome}});
    }
}

} // namespace

void AddClassifications(Year& year) {
    Books& books = year.books;
    InsertNames(books, "TABFUNCAO", "FUNCAO", kFuncoes);
    InsertNames(books, "TABSUBFUNCAO", "SUBFUNCAO", kSubfuncoes);
    InsertNames(books, "TABCATEGORIA", "CATEGORIA", kCategorias);
    InsertNames(books, "TABGRUPO", "GRUPO", kGrupos);
    InsertNames(books, "TABMODALIDADE", "MODALIDADE", kModalidades);
    InsertNames(books, "TABELEMENTO", "ELEMENTO", kElementos);
    InsertExpenseCodes(books);
    InsertRevenueCodes(books);
    InsertSources(books);
}

} // namespace demo
