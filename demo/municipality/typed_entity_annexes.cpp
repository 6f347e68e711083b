// The typed annexes of the general balance that the FUNDEB and the pension institute keep, and the court-ordered
// payments of the consolidated balance, as the accountants leave them once they have typed and saved them: totals as
// saving computes them, texts cut to their fields. The field lists are written here, not taken from the annex modules,
// so that the books check the modules' layouts. Beside them: the note of annex 39 and the teachers' workbook that the
// FUNDEB's accountant imports into annex 47.
#include "core/document_store.h"
#include "demo/municipality/areas.h"
#include "demo/municipality/editor_rtf.h"
#include "demo/municipality/general_balance.h"
#include "platform/base/error.h"

#include <QFileInfo>

#include <xlsxwriter.h>

#include <array>
#include <map>
#include <tuple>

namespace demo {
namespace {

using Campos = std::vector<::Field>;

QString NomeDoDocumento(int anexo, int grupo, int empresa) {
    const QString entidade = QString("%1").arg(empresa, 4, 10, QChar(u'0'));
    return grupo == 0 ? QString("BG_XML_%1_%2.XML").arg(anexo).arg(entidade)
                      : QString("BG_XML_%1_G%2_%3.XML").arg(anexo).arg(grupo).arg(entidade);
}

Currency R(qint64 centavos) {
    return Currency::FromCents(centavos);
}

// A line of a fixed list: its number, group, kind and title.
struct Linha {
    int numero;
    int grupo;
    const char* filtro;
    const char* titulo;
};

QString Titulo(const Linha& linha) {
    return QString::fromUtf8(linha.titulo);
}

// Sums of one value over ranges of lines, as saving computes them: {total, first, last}.
struct Soma {
    int total;
    int de;
    int ate;
};

template <typename Valor>
void Soma_(std::map<int, Valor>& valores, std::initializer_list<Soma> somas) {
    for (const Soma& soma : somas) {
        Valor total{};
        for (int numero = soma.de; numero <= soma.ate; ++numero)
            total += valores[numero];
        valores[soma.total] = total;
    }
}

// ---- FUNDEB: annex 39, its financial results.

constexpr Linha k39[] = {
    {1, 1, "SOMA", "RECEITAS RECEBIDAS DO FUNDEB (CRÉDITOS BANCÁRIOS EM FAVOR DO FUNDEB)"},
    {2, 1, "SOMA", "RECEITAS CORRENTES"},
    {3, 1, "SQL", "  Transferências de Recursos do FUNDEB"},
    {4, 1, "SQL", "  Complementação da União"},
    {5, 1, "SQL", "  Rentabilidade de Aplicação Financeira"},
    {6, 2, "SOMA", "APLICAÇÕES DO FUNDEB"},
    {7, 2, "SQL", "  Educação Básica Pública"},
    {8, 2, "SQL", "  Creches"},
    {9, 2, "SQL", "  Pré-escolar"},
    {10, 2, "SQL", "  Séries iniciais do ensino fundamental urbano"},
    {11, 2, "SQL", "  Séries iniciais do ensino fundamental rural"},
    {12, 2, "SQL", "  Séries finais do ensino fundamental urbano"},
    {13, 2, "SQL", "  Séries finais do ensino fundamental rural"},
    {14, 2, "SQL", "  Ensino fundamental em tempo integral"},
    {15, 2, "SQL", "  Ensino médio urbano"},
    {16, 2, "SQL", "  Ensino médio em tempo integral"},
    {17, 2, "SQL", "  Ensino médio integrado à educação profissional"},
    {18, 2, "SQL", "  Educação especial"},
    {19, 2, "SQL", "  Educação indígena e quilombola"},
    {20, 2, "SQL", "  Educação de jovens e adultos com avaliação no processo"},
    {21, 2, "SQL",
     "  Educação de jovens e adultos integrada à educação profissional de nível médio, com avaliação no processo"},
    {22, 2, "SQL", "  Edificações públicas"},
    {23, 2, "SQL", "  Treinamento de RH"},
    {24, 2, "SQL", "  Transporte escolar"},
    {25, 2, "SQL", "  Assistência a Educandos"},
    {26, 2, "SQL", "  Bolsa de estudos"},
    {27, 2, "SQL", "  Livro didático"},
    {28, 2, "SQL", "  Material de apoio pedagógico"},
    {29, 2, "SQL", "  PREVIDÊNCIA"},
    {30, 2, "SQL", "  Previdência social dos segurados"},
    {31, 2, "SQL", "  PASEP"},
    {32, 3, "SOMA", "INFORMAÇÕES SOBRE RESTOS A PAGAR"},
    {33, 3, "SQL", "  Restos a Pagar Inscritos no Exercício Processados"},
    {34, 3, "SQL", "  Restos a Pagar Inscritos no Exercício Não-Processados"},
    {35, 3, "SQL", "  Consignações Liquidadas no Exercício a Pagar"},
    {36, 4, "SOMA", "FLUXO FINANCEIRO DOS RECURSOS DO FUNDEB"},
    {37, 4, "SQL", "  Saldo Financeiro do FUNDEB em 31 Dezembro do Exercício Anterior"},
    {38, 4, "SQL", "  Ingresso de Recursos do FUNDEB no Exercício Financeiro"},
    {39, 4, "SQL", "  Pagamentos Efetuados de Restos a Pagar"},
    {40, 4, "SQL", "  Consignações do Exercício Anterior Pagos"},
    {41, 4, "SQL", "  Pagamentos Efetuados de Despesas do Exercício"},
    {42, 4, "SQL", "  Receita de Aplicação Financeira dos Recursos"},
    {43, 4, "SQL", "SALDO FINANCEIRO DO FUNDEB NO EXERCÍCIO ATUAL"},
};

Table Anexo39() {
    std::map<int, Currency> valor{
        {3, R(742'318'540)},   {4, R(0)},           {5, R(1'834'512)},    {8, R(118'450'000)}, {9, R(86'312'075)},
        {10, R(214'500'000)},  {11, R(48'230'010)}, {12, R(132'845'500)}, {18, R(12'400'000)}, {24, R(38'612'450)},
        {28, R(9'875'320)},    {30, R(52'300'000)}, {31, R(7'433'185)},   {33, R(6'128'400)},  {34, R(3'415'270)},
        {35, R(1'204'800)},    {37, R(15'602'315)}, {38, R(744'153'052)}, {39, R(-4'210'500)}, {40, R(-980'000)},
        {41, R(-720'958'540)}, {42, R(1'834'512)},  {43, R(35'440'839)}};
    Soma_(valor, {{1, 3, 5}, {2, 3, 5}, {6, 7, 31}, {32, 33, 35}, {36, 37, 42}});
    Table documento(ComCabecalho({{"NUMERO", FieldType::Integer},
                                  {"TITULO", FieldType::Text, 100},
                                  {"VALOR", FieldType::Money},
                                  {"FILTRO", FieldType::Text, 5}}));
    for (const Linha& linha : k39) {
        documento.Append(Mais(Cabecalho(kFundeb, 39, linha.grupo), {{"NUMERO", linha.numero},
                                                                    {"TITULO", Titulo(linha)},
                                                                    {"VALOR", valor[linha.numero]},
                                                                    {"FILTRO", linha.filtro}}));
    }
    return documento;
}

// ---- FUNDEB: annex 40, its applications, in four documents.

constexpr Linha k40[] = {
    {1, 1, "SOMA", "Remuneração dos Profissionais do Magistério da Educação Básica"},
    {2, 1, "SQL", "   Docentes habilitados Nível Superior (LDB, Art. 62)"},
    {3, 1, "SQL", "   Docentes habilitados Nível Médio (LDB, Art. 62)"},
    {4, 1, "SQL", "   Docentes Leigos (até 12/2007 - LDB, Art. 87, § 4º"},
    {5, 1, "SQL", "   Diretores de escolas"},
    {6, 1, "SQL", "   Administradores esdoruvos"},
    {7, 1, "SQL", "   Técnicos de planejamento escolar"},
    {8, 1, "SQL", "   Inspetores de ensino"},
    {9, 1, "SQL", "   Supervisores educacionais"},
    {10, 1, "SQL", "   Orientadores educacionais"},
    {11, 1, "SQL", "   Substitutos eventuais"},
    {12, 1, "SQL", "   Encargos sociais (parcela do empregador)"},
    {13, 2, "SOMA", "Remuneração Média dos Profissionais do Magistério da Educação Básica"},
    {14, 2, "SQL", "   De Nível Superior"},
    {15, 2, "SQL", "   De Nível Médio"},
    {16, 2, "SQL", "   Leigos"},
    {17, 3, "SOMA", "Outras Despesas com Manutenção e Desenvolvimento da Educação Básica"},
    {18, 3, "SQL", "   Escolas construídas/concluídas"},
    {19, 3, "SQL", "   Escolas ampliadas"},
    {20, 3, "SQL", "   Escolas reformadas"},
    {21, 3, "SQL", "   Unidades de equipamentos adquiridos (relacionar à parte no Subanexo 56.1)"},
    {22, 3, "SQL", "   Profissionais da educação básica capacitados"},
    {23, 3, "SQL", "   Pessoal técnico/administrativo da educação básica (pagos)"},
    {24, 3, "SQL", "   Veículos de uso escolar adquiridos"},
    {25, 3, "SQL", "   Veículos de uso escolar (mantidos e/ou alugados)"},
    {26, 3, "SQL", "   Serviços de conservação e limpeza"},
    {27, 3, "SQL", "   Serviços de segurança/ vigilância"},
    {28, 3, "SQL", "   Despesas com energia, água e telefone"},
    {29, 3, "SQL", "   Estudos ou pesquisas realizadas (relacionar à parte)"},
    {30, 3, "SQL", "   Módulos de material didático/escolar/adquirido/distribuído"},
    {31, 3, "SQL", "   Aquisição de material de consumo"},
    {32, 3, "SQL", "   Outras (especificar em Notas Explicativas)"},
    {33, 4, "SQL", "Total das Receitas do FUNDEB"},
    {34, 4, "SQL", "60% de Aplicação Mínima na Remuneração dos Profissionais da Educação Básica"},
    {35, 4, "SOMA", "TOTAL PAGO NA REMUNERAÇÃO DOS PROFISSIONAIS DA EDUCAÇÃO BÁSICA"},
    {36, 4, "SQL", "   Valor Anual das Despesas com Remuneração dos Profissionais do Magistério"},
    {37, 4, "SQL", "   Pagamento de Abono (Se Houver)"},
};

std::vector<Table> Anexo40() {
    std::map<int, int> quantidade{{2, 118}, {3, 21}, {5, 9}, {7, 4}, {9, 6}, {10, 5}, {11, 12}};
    std::map<int, Currency> valor{{2, R(412'830'450)},  {3, R(51'240'300)},   {5, R(38'415'000)}, {7, R(9'310'260)},
                                  {9, R(14'205'180)},   {10, R(11'640'000)},  {11, R(7'520'045)}, {12, R(98'311'470)},
                                  {19, R(25'000'000)},  {20, R(18'450'375)},  {21, R(6'840'000)}, {22, R(3'120'000)},
                                  {25, R(38'612'450)},  {26, R(12'300'000)},  {28, R(8'943'215)}, {31, R(5'432'100)},
                                  {33, R(744'153'052)}, {36, R(643'472'705)}, {37, R(4'500'000)}};
    valor[34] = valor[33].MulDiv(60, 100).Rounded();
    Soma_(quantidade, {{1, 2, 12}});
    Soma_(valor, {{1, 2, 12}, {17, 18, 32}, {35, 36, 37}});
    std::map<int, Currency> piso{{14, R(288'624)}, {15, R(288'624)}};
    std::map<int, Currency> basico{{14, R(345'150)}, {15, R(298'000)}};
    std::map<int, Currency> media{{14, R(421'318)}, {15, R(331'275)}, {16, R(0)}};
    Soma_(piso, {{13, 14, 16}});
    Soma_(basico, {{13, 14, 16}});
    Soma_(media, {{13, 14, 16}});

    const Campos valorPorGrupo{{"VALOR", FieldType::Money}};
    std::vector<Table> grupos;
    grupos.emplace_back(ComCabecalho({{"NUMERO", FieldType::Integer},
                                      {"TITULO", FieldType::Text, 100},
                                      {"QUANTIDADE", FieldType::Integer},
                                      {"VALOR", FieldType::Money},
                                      {"FILTRO", FieldType::Text, 5}}));
    grupos.emplace_back(ComCabecalho({{"NUMERO", FieldType::Integer},
                                      {"TITULO", FieldType::Text, 100},
                                      {"PISO", FieldType::Money},
                                      {"BASICO", FieldType::Money},
                                      {"MEDIA", FieldType::Money},
                                      {"FILTRO", FieldType::Text, 5}}));
    for (int grupo = 3; grupo <= 4; ++grupo) {
        grupos.emplace_back(ComCabecalho({{"NUMERO", FieldType::Integer},
                                          {"TITULO", FieldType::Text, 100},
                                          {"VALOR", FieldType::Money},
                                          {"FILTRO", FieldType::Text, 5}}));
    }
    for (const Linha& linha : k40) {
        NamedValues valores = Mais(Cabecalho(kFundeb, 40, linha.grupo, linha.grupo == 4 ? 4 : 3),
                                   {{"NUMERO", linha.numero}, {"TITULO", Titulo(linha)}, {"FILTRO", linha.filtro}});
        const int n = linha.numero;
        if (linha.grupo == 1)
            valores = Mais(valores, {{"QUANTIDADE", quantidade[n]}, {"VALOR", valor[n]}});
        else if (linha.grupo == 2)
            valores = Mais(valores, {{"PISO", piso[n]}, {"BASICO", basico[n]}, {"MEDIA", media[n]}});
        else
            valores = Mais(valores, {{"VALOR", valor[n]}});
        grupos[static_cast<size_t>(linha.grupo - 1)].Append(valores);
    }
    return grupos;
}

// ---- FUNDEB: annex 41, the items bought. Two are typed whole; the other lines stay as the list left them.

Table Anexo41() {
    constexpr const char* kTipos[] = {
        "ESCOLAS CONSTRUÍDAS/CONCLUÍDAS",     "ESCOLAS AMPLIADAS", "ESCOLAS REFORMADAS", "EQUIPAMENTOS ADQUIRIDOS",
        "VEÍCULOS DE USO ESCOLAR ADQUIRIDOS", "MÓVEIS ADQUIRIDOS"};
    struct Item {
        const char* titulo;
        int quantidade;
        const char* unidade;
        const char* conta;
        Currency valor;
    };
    const std::map<int, Item> itens{
        {12,
         {"Ampliação da Escola Municipal Ipê Amarelo: duas salas de aula", 1, "unidade", "4.4.90.51.00",
          R(25'000'000)}},
        {31, {"Computadores para o laboratório de informática", 20, "unidade", "4.4.90.52.00", R(6'840'000)}}};
    Table documento(ComCabecalho({{"NUMERO", FieldType::Integer},
                                  {"TIPO", FieldType::Text, 100},
                                  {"TITULO", FieldType::Text, 100},
                                  {"QUANTIDADE", FieldType::Integer},
                                  {"UNIDADE", FieldType::Text, 50},
                                  {"CONTA", FieldType::Text, 50},
                                  {"VALOR", FieldType::Money}}));
    for (int numero = 1; numero <= 60; ++numero) {
        const int grupo = (numero - 1) / 10 + 1;
        const auto item = itens.find(numero);
        const Item vazio{"", 0, "", "", {}};
        const Item& linha = item == itens.end() ? vazio : item->second;
        documento.Append(Mais(Cabecalho(kFundeb, 41, grupo), {{"NUMERO", numero},
                                                              {"TIPO", QString::fromUtf8(kTipos[grupo - 1])},
                                                              {"TITULO", QString::fromUtf8(linha.titulo)},
                                                              {"QUANTIDADE", linha.quantidade},
                                                              {"UNIDADE", linha.unidade},
                                                              {"CONTA", linha.conta},
                                                              {"VALOR", linha.valor}}));
    }
    return documento;
}

// ---- FUNDEB: annex 42, the pupils.

constexpr Linha k42[] = {
    {1, 1, "SOMA", "QUANTIDADE DE ALUNOS NA EDUCAÇÃO BÁSICA"},
    {2, 1, "SQL", "   Creches"},
    {3, 1, "SQL", "   Pré-escola"},
    {4, 1, "SQL", "   Séries iniciais do ensino fundamental urbano"},
    {5, 1, "SQL", "   Séries iniciais do ensino fundamental rural"},
    {6, 1, "SQL", "   Séries finais do ensino fundamental urbano"},
    {7, 1, "SQL", "   Séries finais do ensino fundamental rural"},
    {8, 1, "SQL", "   Ensino fundamental em tempo integral"},
    {9, 1, "SQL", "   Ensino médio urbano"},
    {10, 1, "SQL", "   Ensino médio rural"},
    {11, 1, "SQL", "   Ensino médio em tempo integral"},
    {12, 1, "SQL", "   Ensino médio integrado à educação profissional"},
    {13, 1, "SQL", "   Educação especial"},
    {14, 1, "SQL", "   Educação indígena e quilombola"},
    {15, 1, "SQL", "   Educ. de jovens e adultos com avaliação no processo"},
    {16, 1, "SQL", "   Educ.de jovens e adultos integrados à educação profissional de nível médio."},
};

Table Anexo42() {
    std::map<int, int> censo{{2, 412}, {3, 538}, {4, 1'865}, {5, 214}, {6, 1'322},
                             {7, 146}, {8, 260}, {13, 87},   {14, 31}, {15, 118}};
    std::map<int, int> fim{{2, 431}, {3, 552}, {4, 1'841}, {5, 209},  {6, 1'347}, {7, 139},
                           {8, 274}, {13, 92}, {14, 33},   {15, 104}, {16, 12}};
    Soma_(censo, {{1, 2, 16}});
    Soma_(fim, {{1, 2, 16}});
    Table documento(ComCabecalho({{"NUMERO", FieldType::Integer},
                                  {"TITULO", FieldType::Text, 100},
                                  {"QTDULTIMOCENSO", FieldType::Integer},
                                  {"QTDFIMEXERCICIO", FieldType::Integer},
                                  {"FILTRO", FieldType::Text, 5}}));
    for (const Linha& linha : k42) {
        documento.Append(Mais(Cabecalho(kFundeb, 42, 1), {{"NUMERO", linha.numero},
                                                          {"TITULO", Titulo(linha)},
                                                          {"QTDULTIMOCENSO", censo[linha.numero]},
                                                          {"QTDFIMEXERCICIO", fim[linha.numero]},
                                                          {"FILTRO", linha.filtro}}));
    }
    return documento;
}

// ---- FUNDEB: annex 43, the acts, IDEB, salary floor and teachers, in four documents.

std::vector<Table> Anexo43() {
    std::vector<Table> grupos;
    grupos.reserve(4);
    Table& atos = grupos.emplace_back(ComCabecalho({{"NUMERO", FieldType::Integer},
                                                    {"TITULO", FieldType::Text, 100},
                                                    {"ATOLEGAL", FieldType::Text, 20},
                                                    {"DTPUBLICACAO", FieldType::Text, 20},
                                                    {"NRODIARIO", FieldType::Text, 20},
                                                    {"LOCPUBLICACAO", FieldType::Text, 100}}));
    struct Ato {
        const char* titulo;
        const char* ato;
        const char* data;
        const char* diario;
        const char* local;
    };
    const Ato kAtos[] = {
        {"Lei Municipal de Criação do FUNDEB", "Lei nº 1.412/2007", "15/03/2007", "1.021",
         "Diário Oficial do Município & mural da Prefeitura"},
        {"Lei Municipal do Plano de Carreira e Remuneração dos Profissionais da Educação Básica", "Lei nº 1.498/2010",
         "02/06/2010", "1.644", "Diário Oficial dos Municípios de MS – ASSOMASUL"},
        {"Lei Municipal do Piso Salarial Profissional dos Profissionais da Educação Escolar Pública",
         "Lei nº 1.530/2011", "28/09/2011", "1.902", "Diário Oficial dos Municípios <edição extra>"},
        {"Lei de Criação do Conselho de Acompanhamento e o Controle Social do FUNDEB (Lei 11.494/2007, Art. 24)",
         "Lei nº 1.413/2007", "15/03/2007", "1.021", "Diário Oficial do Município & mural da Prefeitura"},
        {"Decreto de nomeação dos membros do Conselho", "Decreto nº 41/2019", "11/02/2019", "3.317",
         "Diário Oficial do Município – Serra do Ipê"},
        {"Decreto que designou o Secretário de Educação como Gestor do FUNDEB", "Decreto nº 3/2017", "04/01/2017",
         "2.785", "Diário Oficial do Município – Serra do Ipê"},
    };
    int numero = 0;
    for (const Ato& ato : kAtos) {
        atos.Append(Mais(Cabecalho(kFundeb, 43, 1), {{"NUMERO", ++numero},
                                                     {"TITULO", QString::fromUtf8(ato.titulo)},
                                                     {"ATOLEGAL", QString::fromUtf8(ato.ato)},
                                                     {"DTPUBLICACAO", ato.data},
                                                     {"NRODIARIO", ato.diario},
                                                     {"LOCPUBLICACAO", QString::fromUtf8(ato.local)}}));
    }

    Table& ideb = grupos.emplace_back(ComCabecalho({{"NUMERO", FieldType::Integer},
                                                    {"TITULO", FieldType::Text, 150},
                                                    {"PENINDICE", FieldType::Real},
                                                    {"ULTINDICE", FieldType::Real}}));
    const std::pair<const char*, std::pair<double, double>> kIdeb[] = {
        {"IDEB Nacional", {5.5, 5.7}},
        {"IDEB Estadual", {5.3, 5.6}},
        {"IDEB do Município", {5.4, 5.8}},
        {"Escola do Município Com Maior IDEB (Informar o Nome em Notas Explicativas)", {6.4, 6.7}},
        {"Escola do Município Com Menor IDEB (Informar o Nome em Notas Explicativas)", {4.6, 4.9}},
    };
    for (const auto& [titulo, indices] : kIdeb) {
        ideb.Append(Mais(Cabecalho(kFundeb, 43, 2), {{"NUMERO", ++numero},
                                                     {"TITULO", QString::fromUtf8(titulo)},
                                                     {"PENINDICE", indices.first},
                                                     {"ULTINDICE", indices.second}}));
    }

    Table& piso = grupos.emplace_back(ComCabecalho({{"NUMERO", FieldType::Integer},
                                                    {"TITULO", FieldType::Text, 125},
                                                    {"ANOANTERIOR", FieldType::Real},
                                                    {"ANOCORRENTE", FieldType::Real}}));
    constexpr char kVencimento[] =
        "Vencimento Inicial Básico do Profissional do Magistério Público da Educação Básica do Município - ";
    const std::pair<QString, std::pair<double, double>> kPisos[] = {
        {"Piso Salarial Nacional", {2557.74, 2886.24}},
        {QString::fromUtf8(kVencimento) + "Nível Infantil", {2610.00, 2950.00}},
        {QString::fromUtf8(kVencimento) + "Nível Ensino Fundamental", {2735.50, 3100.00}},
        {QString::fromUtf8(kVencimento) + "Leigo", {0, 0}},
    };
    for (const auto& [titulo, valores] : kPisos) {
        piso.Append(Mais(Cabecalho(kFundeb, 43, 3), {{"NUMERO", ++numero},
                                                     {"TITULO", titulo},
                                                     {"ANOANTERIOR", valores.first},
                                                     {"ANOCORRENTE", valores.second}}));
    }

    Table& professores = grupos.emplace_back(ComCabecalho({{"NUMERO", FieldType::Integer},
                                                           {"TITULO", FieldType::Text, 100},
                                                           {"NRO", FieldType::Integer},
                                                           {"PERC_PROF_TOTAL", FieldType::Real},
                                                           {"NROMAR", FieldType::Integer},
                                                           {"NRONOV", FieldType::Integer},
                                                           {"TOT", FieldType::Integer},
                                                           {"FILTRO", FieldType::Text, 5}}));
    struct Contagem {
        int nro;
        double percentual;
        int marco;
        int novembro;
    };
    const Contagem concursados{142, 78.5, 146, 149};
    const Contagem convocados{39, 21.5, 44, 41};
    const auto professor = [&](int linha, const char* titulo, const Contagem& contagem, const char* filtro) {
        professores.Append(Mais(Cabecalho(kFundeb, 43, 4, 4), {{"NUMERO", linha},
                                                               {"TITULO", QString::fromUtf8(titulo)},
                                                               {"NRO", contagem.nro},
                                                               {"PERC_PROF_TOTAL", contagem.percentual},
                                                               {"NROMAR", contagem.marco},
                                                               {"NRONOV", contagem.novembro},
                                                               {"TOT", contagem.novembro},
                                                               {"FILTRO", filtro}}));
    };
    professor(16, "NÚMERO DE PROFESSORES COM VÍNCULO COM A ADMINISTRAÇÃO PÚBLICA MUNICIPAL",
              {concursados.nro + convocados.nro, concursados.percentual + convocados.percentual,
               concursados.marco + convocados.marco, concursados.novembro + convocados.novembro},
              "SOMA");
    professor(17, "    Número de Professores Concursados (Permanentes)", concursados, "SQL");
    professor(18, "    Número de Professores Convocados (Temporários)", convocados, "SQL");
    return grupos;
}

// ---- FUNDEB: annex 45, the residual balance, in three documents; annex 46, its items.

std::vector<Table> Anexo45(int ano) {
    const QString anterior = QString::number(ano - 1);
    const QString atual = QString::number(ano);
    const QString seguinte = QString::number(ano + 1);
    const QString kSessenta = QString::fromUtf8("Mínimo de 60% do FUNDEB na Remuneração do Magistério");
    const QString kQuarenta = QString::fromUtf8("Máximo de 40% em Despesa com MDE, que não Remuneração do Magistério");
    struct Linha45 {
        int grupo;
        QString titulo;
        Currency valor;
        double percentual;
    };
    const Linha45 linhas[] = {
        {1, QString::fromUtf8("TOTAL DAS DESPESAS DO FUNDEB PARA FINS DE LIMITE DO EXERCÍCIO DE ") + anterior,
         R(698'412'300), 100.0},
        {1, kSessenta, R(452'118'740), 64.7353},
        {1, kQuarenta, R(231'940'110), 33.2094},
        {1,
         QString::fromUtf8("Máximo de 5% não Aplicado no Exercício de 2019 (Valor a ser aplicado no 1º trimestre de "
                           "2020 através de crédito adicional)¹"),
         R(14'353'450), 2.0552},
        {2, QString::fromUtf8("RECURSOS RECEBIDOS DO FUNDEB EM ") + anterior + " QUE NÃO FORAM UTILIZADOS",
         R(14'353'450), 0},
        {2,
         QString::fromUtf8("DESPESAS CUSTEADAS COM O SALDO RESIDUAL DO EXERCÍCIO ANTERIOR ATÉ O 1° TRIMESTRE DE ") +
             atual + QString::fromUtf8("²"),
         R(14'353'450), 100.0},
        {3, QString::fromUtf8("TOTAL DAS DESPESAS DO FUNDEB PARA FINS DE LIMITE DO EXERCÍCIO DE ") + atual,
         R(727'544'785), 100.0},
        {3, kSessenta, R(472'854'460), 64.9931},
        {3, kQuarenta, R(236'490'325), 32.5052},
        {3,
         QString::fromUtf8("Máximo de 5% não Aplicado no Exercício de ") + atual +
             QString::fromUtf8(" (Valor a ser aplicado no 1º trimestre de ") + seguinte +
             QString::fromUtf8(" através de crédito adicional)¹"),
         R(18'200'000), 2.5016},
    };
    std::vector<Table> grupos;
    for (int grupo = 1; grupo <= 3; ++grupo) {
        grupos.emplace_back(ComCabecalho({{"NUMERO", FieldType::Integer},
                                          {"TITULO", FieldType::Text, 100},
                                          {"VALOR", FieldType::Money},
                                          {"PERCENTUAL", FieldType::Real}}));
    }
    int numero = 0;
    for (const Linha45& linha : linhas) {
        grupos[static_cast<size_t>(linha.grupo - 1)].Append(
            Mais(Cabecalho(kFundeb, 45, linha.grupo), {{"NUMERO", ++numero},
                                                       {"TITULO", linha.titulo},
                                                       {"VALOR", linha.valor},
                                                       {"PERCENTUAL", linha.percentual}}));
    }
    return grupos;
}

// Typed rows: the screen gives them their entity and nothing else of the header.
Table Anexo46() {
    Table documento(ComCabecalho({{"NUMERO", FieldType::Integer},
                                  {"TITULO", FieldType::Text, 100},
                                  {"VALOR", FieldType::Money},
                                  {"DECRETO", FieldType::Text, 20},
                                  {"DTPUBLICACAO", FieldType::Text, 20}}));
    documento.Append({{"ENTIDADE", kFundeb},
                      {"NUMERO", 1},
                      {"TITULO", QString::fromUtf8("Aquisição de material didático & pedagógico (saldo < 5%)")},
                      {"VALOR", R(14'353'450)},
                      {"DECRETO", QString::fromUtf8("Decreto nº 12/2020")},
                      {"DTPUBLICACAO", "20/01/2020"}});
    documento.Append({{"ENTIDADE", kFundeb},
                      {"NUMERO", 2},
                      {"TITULO", QString::fromUtf8("Reforma da cozinha da creche Pequeno Príncipe – não executada")},
                      {"VALOR", R(0)},
                      {"DECRETO", QString::fromUtf8("Decreto nº 13/2020")},
                      {"DTPUBLICACAO", "janeiro de 2020"}});
    return documento;
}

// ---- FUNDEB: annex 47, the teachers, and the workbook they came from.

// Nine digits and the two check digits that make them a CPF.
QString ComDigitosDeCpf(QString base) {
    for (int digito = 0; digito < 2; ++digito) {
        int soma = 0;
        for (int i = 0; i < base.size(); ++i)
            soma += base[i].digitValue() * (base.size() + 1 - i);
        const int resto = soma % 11;
        base += QString::number(resto < 2 ? 0 : 11 - resto);
    }
    return base;
}

QString ComDigitosDeCnpj(QString base) {
    for (int digito = 0; digito < 2; ++digito) {
        int soma = 0;
        int peso = base.size() - 7;
        for (const QChar numero : base) {
            soma += numero.digitValue() * peso;
            peso = peso == 2 ? 9 : peso - 1;
        }
        const int resto = soma % 11;
        base += QString::number(resto < 2 ? 0 : 11 - resto);
    }
    return base;
}

struct Professor {
    QString matricula;
    QString cpf;
    QString nome;
    QString cargo;
    QString serie;
    QString lotacao;
    Currency valor;
};

std::vector<Professor> Professores() {
    constexpr const char* kNomes[] = {
        "Ana Paula Rodrigues", "Benedito Conceição", "Cláudia Simões",       "Daniel Araújo Lima",
        "Édina Gonçalves",     "Fábio Nogueira",     "Gisele Antônia Prado", "Hélio Brandão",
        "Irene Magalhães",     "João Batista Sá",    "Kátia Figueiredo",     "Luís Fernando Melo",
        "Márcia D'Ávila",      "Nélson Tavares",     "Odete Ramalho",        "Paulo César Queiroz",
        "Quitéria Lopes",      "Rosângela Pires",    "Sérgio Coutinho",      "Tânia Barbosa",
        "Ubiratan Moraes",     "Vânia Albuquerque",  "Wágner Siqueira",      "Yara Conceição Leite",
        "Zuleide Fonseca",     "Adriano Gusmão",     "Bárbara Peixoto",      "Cícero Damasceno",
        "Débora Valadares",    "Emílio Carvalho",    "Flávia Cristina Luz",  "Gustavo Ribeiro",
        "Heloísa Mendonça",    "Ítalo Sampaio",      "Joana d'Arc Moreira",  "Lúcia Helena Prates"};
    constexpr const char* kCargos[] = {"Professor de Educação Infantil", "Professor de Anos Iniciais",
                                       "Professor de Artes & Música", "Coordenador Pedagógico"};
    constexpr const char* kSeries[] = {"Pré-escola II", "1º ano A", "4º ano B", "6º ao 9º ano"};
    constexpr const char* kLotacoes[] = {"EM Ipê Amarelo", "CEI Pequeno Príncipe", "EM Rural São José",
                                         "EM Ipê <Centro>"};
    std::vector<Professor> professores;
    int indice = 0;
    for (const char* nome : kNomes) {
        const size_t tipo = static_cast<size_t>(indice % 4);
        // The first CPF begins with a zero, which a spreadsheet cell drops.
        const QString base = indice == 0 ? QString("012345678") : QString::number(301'452'100 + indice * 7'919);
        professores.push_back({QString("%1").arg(20'100 + indice * 13, 6, 10, QChar(u'0')), ComDigitosDeCpf(base),
                               QString::fromUtf8(nome), QString::fromUtf8(kCargos[tipo]),
                               QString::fromUtf8(kSeries[tipo]), QString::fromUtf8(kLotacoes[tipo]),
                               R(4'213'500 + indice * 187'325)});
        ++indice;
    }
    return professores;
}

Table Anexo47(const std::vector<Professor>& professores) {
    Table documento(ComCabecalho({{"NUMERO", FieldType::Integer},
                                  {"MATRICULA", FieldType::Text, 20},
                                  {"CPF", FieldType::Text, 20},
                                  {"NOME", FieldType::Text, 80},
                                  {"CARGO", FieldType::Text, 80},
                                  {"SERIE", FieldType::Text, 20},
                                  {"LOTACAO", FieldType::Text, 20},
                                  {"VALOR", FieldType::Money}}));
    int numero = 0;
    for (const Professor& professor : professores) {
        ++numero;
        // Typed with the punctuation of a CPF, as some accountants do.
        const QString cpf = numero % 5 == 0 ? professor.cpf.left(3) + u'.' + professor.cpf.mid(3, 3) + u'.' +
                                                  professor.cpf.mid(6, 3) + u'-' + professor.cpf.right(2)
                                            : professor.cpf;
        documento.Append({{"ENTIDADE", kFundeb},
                          {"NUMERO", numero},
                          {"MATRICULA", professor.matricula},
                          {"CPF", cpf},
                          {"NOME", professor.nome},
                          {"CARGO", professor.cargo},
                          {"SERIE", professor.serie},
                          {"LOTACAO", professor.lotacao},
                          {"VALOR", professor.valor}});
    }
    return documento;
}

// "BG_47_<year before>.xls", where the screen looks for it: a heading, the teachers with a blank row and a second
// heading among them, CPFs and amounts as numbers (so the first CPF has lost its leading zero).
void EscrevePlanilhaDo47(const QString& caminho, const std::vector<Professor>& professores) {
    const QByteArray arquivo = caminho.toUtf8();
    lxw_workbook* livro = workbook_new(arquivo.constData());
    if (!livro)
        throw Error("Não foi possível criar a planilha " + caminho + ".");
    lxw_worksheet* folha = workbook_add_worksheet(livro, "Professores");
    lxw_row_t linha = 0;
    const auto cabecalho = [&] {
        int coluna = 0;
        for (const char* titulo : {"Matrícula", "CPF", "Nome", "Cargo", "Série/Turma", "Lotação", "Remuneração"})
            worksheet_write_string(folha, linha, static_cast<lxw_col_t>(coluna++), titulo, nullptr);
        ++linha;
    };
    cabecalho();
    const size_t metade = professores.size() / 2;
    for (size_t indice = 0; indice < professores.size(); ++indice) {
        if (indice == metade) {
            ++linha; // a blank row
            cabecalho();
        }
        const Professor& professor = professores[indice];
        const QByteArray textos[] = {professor.matricula.toUtf8(), professor.nome.toUtf8(), professor.cargo.toUtf8(),
                                     professor.serie.toUtf8(), professor.lotacao.toUtf8()};
        worksheet_write_string(folha, linha, 0, textos[0].constData(), nullptr);
        worksheet_write_number(folha, linha, 1, professor.cpf.toDouble(), nullptr);
        for (lxw_col_t coluna = 2; coluna <= 5; ++coluna)
            worksheet_write_string(folha, linha, coluna, textos[coluna - 1].constData(), nullptr);
        worksheet_write_number(folha, linha, 6, professor.valor.ToDouble(), nullptr);
        ++linha;
    }
    if (workbook_close(livro) != LXW_NO_ERROR)
        throw Error("Não foi possível gravar a planilha " + caminho + ".");
}

// The note of annex 39 for the FUNDEB: its key keeps two characters of the entity code without its zeros, as the
// engine reads it.
void GuardaNotaDo39(Books& books) {
    constexpr int kNotaDeDemonstrativo = 1000;
    const QStringList paragrafos{
        QString::fromUtf8("O saldo financeiro do FUNDEB em 31/12 confere com os extratos das contas & aplicações."),
        QString::fromUtf8("Os pagamentos de restos a pagar (linha 39) são < 1% das aplicações do exercício.")};
    books.Insert("DOCUMENTOS_RTF",
                 {{"NUMERO", 1021},
                  {"TIPO", kNotaDeDemonstrativo},
                  {"CHAVE", QString::number(books.Ano()) + "12" + "1" + QString("%1").arg(kFundeb, 2, 10, QChar(u'0'))},
                  {"DATADOC", books.Dia(12, 31)},
                  {"DIGITADO", "S"},
                  {"RTF", NotaDoEditor(QString::fromUtf8("Resultados financeiros do FUNDEB"), paragrafos)}});
}

// ---- The pension institute: annex 49, its administrative expenses, in four documents.

std::vector<Table> Anexo49(int ano) {
    std::vector<Table> grupos;
    grupos.reserve(4);
    Table& limite = grupos.emplace_back(ComCabecalho({{"NUMERO", FieldType::Integer},
                                                      {"TITULO", FieldType::Text, 155},
                                                      {"PERCENTUAL", FieldType::Real},
                                                      {"VALOR", FieldType::Money}}));
    for (int grupo = 2; grupo <= 4; ++grupo) {
        grupos.emplace_back(ComCabecalho({{"NUMERO", FieldType::Integer},
                                          {"TITULO", FieldType::Text, 100},
                                          {"VALOR", FieldType::Money},
                                          {"FILTRO", FieldType::Text, 5}}));
    }
    std::map<int, Currency> valor{{4, R(845'000'000)}, {5, R(200)},       {7, R(17'125'000)},  {10, R(9'840'000)},
                                  {11, R(5'213'055)},  {12, R(890'000)},  {14, R(31'000'000)}, {15, R(6'000'000)},
                                  {16, R(2'500'000)},  {17, R(1'834'512)}};
    // Line 5 is a rate in percent.
    valor[6] = valor[4].IsPositive() && valor[5].IsPositive() ? (valor[4] * valor[5]).MulDiv(1, 100) : Currency();
    valor[9] = valor[10] + valor[11];
    valor[8] = valor[9] + valor[12];
    valor[13] = valor[7] - valor[8];
    valor[18] = valor[14] + valor[15] - valor[16] + valor[17];

    const QString anterior = QString::number(ano - 1);
    const std::tuple<int, QString, double, Currency> kLimite[] = {
        {1,
         QString::fromUtf8("Valor total das Remunerações, proventos e pensões dos segurados vinculados ao RPPS do "
                           "exercício ") +
             anterior + QString::fromUtf8("(Portaria MPS nº 402/2008, Art. 15)"),
         0, R(845'000'000)},
        {2, QString::fromUtf8("Limite para taxa de administração definido em Lei"), 2.0, R(16'900'000)},
        {3, QString::fromUtf8("Despesas da Administração - RPPS (Portaria MPS nº 402/08, Art. 15, I)"), 1.8867,
         valor[8]},
    };
    for (const auto& [numero, titulo, percentual, quantia] : kLimite) {
        limite.Append(Mais(Cabecalho(kPrevidencia, 49, 1),
                           {{"NUMERO", numero}, {"TITULO", titulo}, {"PERCENTUAL", percentual}, {"VALOR", quantia}}));
    }
    struct Linha49 {
        int numero;
        int grupo;
        const char* filtro;
        QString titulo;
    };
    const Linha49 linhas[] = {
        {4, 2, "", QString::fromUtf8("Base de cálculo utilizada para a Receita de custeio administrativo")},
        {5, 2, "", QString::fromUtf8("Alíquota definida em Lei para Receita de custeio administrativo")},
        {6, 2, "SOMA", QString::fromUtf8("Receita Prevista para Custeio Administrativo")},
        {7, 3, "", QString::fromUtf8("Receita Recebida para Custeio Administrativo")},
        {8, 3, "SOMA", QString::fromUtf8("(-) Despesas empenhadas da Administração - RPPS¹")},
        {9, 3, "SOMA", QString::fromUtf8("    Despesas Correntes")},
        {10, 3, "", QString::fromUtf8("       Pessoal e encargos sociais")},
        {11, 3, "", QString::fromUtf8("       Demais despesas correntes")},
        {12, 3, "", QString::fromUtf8("   Despesas de Capital²")},
        {13, 3, "SOMA", QString::fromUtf8("(=) Resultado")},
        {14, 4, "", QString::fromUtf8("Saldo de Reserva em 31/12/") + anterior},
        {15, 4, "", QString::fromUtf8("(+) Aplicações")},
        {16, 4, "", QString::fromUtf8("(-) Resgates")},
        {17, 4, "", QString::fromUtf8("(+/-) Rendimentos das aplicações")},
        {18, 4, "SOMA", QString::fromUtf8("(=) Saldo de Reserva em 31/12/") + QString::number(ano)},
    };
    // Groups 3 and 4 store group number 2, as the screen's line entry leaves them.
    for (const Linha49& linha : linhas) {
        grupos[static_cast<size_t>(linha.grupo - 1)].Append(
            Mais(Cabecalho(kPrevidencia, 49, 2), {{"NUMERO", linha.numero},
                                                  {"TITULO", linha.titulo},
                                                  {"VALOR", valor[linha.numero]},
                                                  {"FILTRO", linha.filtro}}));
    }
    return grupos;
}

// ---- The pension institute: annex 50, the benefits granted.

Table Anexo50() {
    Table documento(ComCabecalho({{"NUMERO", FieldType::Integer},
                                  {"BENEFICIARIO", FieldType::Text, 100},
                                  {"CPF", FieldType::Text, 20},
                                  {"PROCESSO", FieldType::Text, 20},
                                  {"DATAPROCESSO", FieldType::Text, 10},
                                  {"PROCESSOINSS", FieldType::Text, 20},
                                  {"DATAPROCESSOINSS", FieldType::Text, 10}}));
    struct Concessao {
        const char* beneficiario;
        QString cpf;
        const char* processo;
        const char* data;
        const char* processoInss;
        const char* dataInss;
    };
    const QString cpf = ComDigitosDeCpf("418203557");
    const Concessao concessoes[] = {
        {"Antônia Conceição Araújo", ComDigitosDeCpf("702118346"), "TC/4521/2020", "05/03/2020", "", ""},
        {"José Cláudio Bastos & dependentes (pensão < 2 SM)",
         cpf.left(3) + u'.' + cpf.mid(3, 3) + u'.' + cpf.mid(6, 3) + u'-' + cpf.right(2), "TC/7718/2020", "14/08/2020",
         "44213.000871/20", "02/07/2020"},
        {"Luíza Helena Simões", ComDigitosDeCpf("133570249"), "TC/9930/2020", "30/11/2020", "", "em análise"},
    };
    int numero = 0;
    for (const Concessao& concessao : concessoes) {
        documento.Append({{"ENTIDADE", kPrevidencia},
                          {"NUMERO", ++numero},
                          {"BENEFICIARIO", QString::fromUtf8(concessao.beneficiario)},
                          {"CPF", concessao.cpf},
                          {"PROCESSO", concessao.processo},
                          {"DATAPROCESSO", concessao.data},
                          {"PROCESSOINSS", concessao.processoInss},
                          {"DATAPROCESSOINSS", QString::fromUtf8(concessao.dataInss)}});
    }
    return documento;
}

// ---- The pension institute: annex 53, the investments against the limits of its policy.

constexpr Linha k53[] = {
    {1, 1, "SOMA", "SEGMENTO DE RENDA FIXA - Art. 7º"},
    {2, 1, "SOMA", "  TÍTULOS PUBLICOS"},
    {3, 1, "SQL", "    Títulos Públicos de emissão do TN (SELIC) - Art. 7º I, a"},
    {4, 1, "SQL", "    Operações Compromissadas - Art. 7º, II"},
    {5, 1, "SOMA", "  FUNDOS DE INVESTIMENTOS"},
    {6, 1, "SQL", "    Fundos 100% Títulos Públicos - Art. 7º, I, b"},
    {7, 1, "SQL", "    Fundos de índices carteira 100% Títulos Públicos - Art. 7º, I, c"},
    {8, 1, "SQL", "    Fundos referenciados em indicadores RF - Art. 7º, III, a"},
    {9, 1, "SQL", "    Fundos de índices (ETF) em indicadores títulos - Art. 7º, III, b"},
    {10, 1, "SQL", "    Fundos Renda Fixa em geral - Art. 7º, IV, a"},
    {11, 1, "SQL", "    Fundos de índices (ETF) - quaisquer indicadores - Art. 7º, IV, b"},
    {12, 1, "SQL", "    FIDCs - Aberto ou Fechado - Cota Sênior - Art. 7º, VII, a"},
    {13, 1, "SQL", "    Fundos Renda Fixa - Crédito Privado - Art. 7º, VII, b"},
    {14, 1, "SQL", "    Fundos de debêntures de infraestrutura - Art. 7º, VII, c"},
    {15, 1, "SOMA", "  OUTROS"},
    {16, 1, "SQL", "    CDB ou Poupança nos limites garantidos pelo FGC - Art. 7º, VI"},
    {17, 1, "SQL", "    Letra Imobiliária Garantida - LIG - Art. 7º, V, b"},
    {18, 1, "SOMA", "SEGMENTO DE RENDA VARIÁVEL E INVESTIMENTOS ESTRUTURADOS - Art. 8º"},
    {19, 1, "SOMA", "  FUNDOS DE INVESTIMENTOS"},
    {20, 1, "SQL", "    Fundo de Ações - Índices c/ no mínimo 50 ações - Art. 8º, I, a"},
    {21, 1, "SQL", "    ETF (Índices c/ no mínimo 50 ações) - Art. 8º, I, b"},
    {22, 1, "SQL", "    Fundos de Ações em geral - Art. 8º, II, a"},
    {23, 1, "SQL", "    ETF (Índices em geral) - Art. 8º, II, b"},
    {24, 1, "SQL", "    Fundos Multimercado - Art. 8º, III"},
    {25, 1, "SQL", "    FIPs (que atendam requisitos governança) - Art. 8º, IV, a"},
    {26, 1, "SQL", "    Fundo Imobiliário - Art. 8º, IV, b"},
    {27, 1, "SQL", "    FI Ações - Mercado de Acesso - Art. 8º, IV, c"},
    {28, 1, "SOMA", "SEGMENTO DE INVESTIMENTOS NO EXTERIOR - Art. 9º-Aº"},
    {29, 1, "SOMA", "  FUNDOS"},
    {30, 1, "SQL", "    FIC e FIC FI - Renda Fixa - Dívida Externa - Art. 9º-A, I"},
    {31, 1, "SQL", "    FIC - Aberto - Investimento no Exterior - Art. 9º-A, II"},
    {32, 1, "SQL", "    Fundos de Ações - BDR Nível I - Art. 9º-A, III"},
    {33, 1, "SOMA", "TOTAL"},
};

// What is invested and the policy's limits: amount, share, lower, target, upper.
struct Aplicacao {
    Currency valor;
    std::array<double, 4> percentuais;

    Aplicacao& operator+=(const Aplicacao& outra) {
        valor += outra.valor;
        for (size_t coluna = 0; coluna < percentuais.size(); ++coluna)
            percentuais[coluna] += outra.percentuais[coluna];
        return *this;
    }
};

Table Anexo53() {
    std::map<int, Aplicacao> aplicacoes{
        {3, {R(1'250'000'000), {38.4615, 10.0, 40.0, 100.0}}}, {6, {R(920'000'000), {28.3077, 10.0, 30.0, 100.0}}},
        {8, {R(310'000'000), {9.5385, 0, 10.0, 60.0}}},        {10, {R(275'000'000), {8.4615, 0, 8.0, 40.0}}},
        {16, {R(95'000'000), {2.9231, 0, 3.0, 15.0}}},         {20, {R(180'000'000), {5.5385, 0, 5.0, 30.0}}},
        {24, {R(120'000'000), {3.6923, 0, 3.0, 10.0}}},        {31, {R(100'000'000), {3.0769, 0, 1.0, 10.0}}}};
    Soma_(aplicacoes, {{28, 30, 32}, {29, 30, 32}, {18, 20, 27}, {19, 20, 27}, {15, 16, 17}, {5, 6, 14}, {2, 3, 4}});
    // Totals of totals, in the order in which saving computes them.
    const std::pair<int, std::array<int, 3>> kTotais[] = {{1, {2, 5, 15}}, {33, {1, 18, 28}}};
    for (const auto& [total, partes] : kTotais) {
        Aplicacao soma{};
        for (const int parte : partes)
            soma += aplicacoes[parte];
        aplicacoes[total] = soma;
    }
    Table documento(ComCabecalho({{"NUMERO", FieldType::Integer},
                                  {"TITULO", FieldType::Text, 100},
                                  {"VALOR1", FieldType::Money},
                                  {"VALOR2", FieldType::Real},
                                  {"VALOR3", FieldType::Real},
                                  {"VALOR4", FieldType::Real},
                                  {"VALOR5", FieldType::Real},
                                  {"FILTRO", FieldType::Text, 5}}));
    for (const Linha& linha : k53) {
        const Aplicacao& aplicacao = aplicacoes[linha.numero];
        documento.Append(Mais(Cabecalho(kPrevidencia, 53, 1), {{"NUMERO", linha.numero},
                                                               {"TITULO", Titulo(linha)},
                                                               {"VALOR1", aplicacao.valor},
                                                               {"VALOR2", aplicacao.percentuais[0]},
                                                               {"VALOR3", aplicacao.percentuais[1]},
                                                               {"VALOR4", aplicacao.percentuais[2]},
                                                               {"VALOR5", aplicacao.percentuais[3]},
                                                               {"FILTRO", linha.filtro}}));
    }
    return documento;
}

// ---- The pension institute: annex 54, the prefecture's instalments of employer contributions.

Table Anexo54(const Books& books) {
    Table documento(ComCabecalho({{"NUMERO", FieldType::Text, 20},
                                  {"DATAATO", FieldType::Date},
                                  {"ATOLEGAL", FieldType::Text, 10},
                                  {"ACORDOPARCELAMENTO", FieldType::Integer},
                                  {"MONTANTEPARCELADO", FieldType::Money},
                                  {"QTDEPARCELA", FieldType::Integer},
                                  {"VALORPARCELA", FieldType::Money},
                                  {"QTEPARCELAPAGAS", FieldType::Integer},
                                  {"QTDEPARCELAVENCER", FieldType::Integer},
                                  {"INDICEATUALIZACAO", FieldType::Text, 50},
                                  {"TAXAJUROS", FieldType::Real},
                                  {"SALDOREMANESCENTE", FieldType::Money}}));
    struct Acordo {
        int numero;
        QDate data;
        const char* ato;
        int parcelas;
        Currency parcela;
        int pagas;
        const char* indice;
        double juros;
    };
    const Acordo acordos[] = {
        {1, {2017, 5, 22}, "LC nº 98", 60, R(4'150'000), 43, "IPCA & juros < 6% a.a.", 0.5},
        {2, {2018, 9, 3}, "LC nº 112", 120, R(2'875'500), 27, "INPC", 1.5},
        {10, books.Dia(3, 16), "Lei 1.702", 200, R(1'240'000), 9, "IPCA-E (atualização mensal) – Portaria", 0},
    };
    for (const Acordo& acordo : acordos) {
        const Currency montante = acordo.parcela * acordo.parcelas;
        documento.Append({{"ENTIDADE", kPrevidencia},
                          {"NUMERO", QString::number(acordo.numero)},
                          {"DATAATO", acordo.data},
                          {"ATOLEGAL", QString::fromUtf8(acordo.ato)},
                          {"ACORDOPARCELAMENTO", acordo.numero},
                          {"MONTANTEPARCELADO", montante},
                          {"QTDEPARCELA", acordo.parcelas},
                          {"VALORPARCELA", acordo.parcela},
                          {"QTEPARCELAPAGAS", acordo.pagas},
                          {"QTDEPARCELAVENCER", acordo.parcelas - acordo.pagas},
                          {"INDICEATUALIZACAO", QString::fromUtf8(acordo.indice)},
                          {"TAXAJUROS", acordo.juros},
                          {"SALDOREMANESCENTE", acordo.parcela * (acordo.parcelas - acordo.pagas)}});
    }
    return documento;
}

// ---- The consolidated balance: annex 33, the court-ordered payments.

Table Anexo33(const Books& books) {
    Table documento({{"ENTIDADE", FieldType::Integer},
                     {"LINHA_NUMERO", FieldType::Integer},
                     {"NUMERO_PRECATORIO", FieldType::Text, 100},
                     {"DATA_PRECATORIO", FieldType::Date},
                     {"REQUERENTE_CNPJ_CPF", FieldType::Text, 100},
                     {"REQUERENTE_NOME", FieldType::Text, 100},
                     {"REQUERIDO_CNPJ_CPF", FieldType::Text, 100},
                     {"REQUERIDO_NOME", FieldType::Text, 100},
                     {"BENEFICIARIO_CNPJ_CPF", FieldType::Text, 100},
                     {"BENEFICIARIO_NOME", FieldType::Text, 100},
                     {"VALOR_BRUTO", FieldType::Money},
                     {"VALOR_IRRF", FieldType::Money},
                     {"VALOR_INSS", FieldType::Money},
                     {"VALOR_PREV", FieldType::Money},
                     {"VALOR_LIQUIDO", FieldType::Money},
                     {"DATA_PAGAMENTO", FieldType::Date}});
    const QString cpf = ComDigitosDeCpf("529982247");
    const QString cnpj = ComDigitosDeCnpj("112223330001");
    const QString municipio = ComDigitosDeCnpj("034567890001");
    const QString cpfComPontos = cpf.left(3) + u'.' + cpf.mid(3, 3) + u'.' + cpf.mid(6, 3) + u'-' + cpf.right(2);
    const QString cnpjComPontos =
        cnpj.left(2) + u'.' + cnpj.mid(2, 3) + u'.' + cnpj.mid(5, 3) + u'/' + cnpj.mid(8, 4) + u'-' + cnpj.right(2);
    constexpr int kConsolidado = 0;
    struct Pagamento {
        const char* numero;
        QDate data;
        QString requerente;
        const char* nomeRequerente;
        QString beneficiario;
        const char* nomeBeneficiario;
        Currency bruto, irrf, inss, prev;
        QDate pago;
    };
    const Pagamento pagamentos[] = {
        {"9/2019",
         {2019, 6, 14},
         cpfComPontos,
         "Conceição Aparecida Gonçalves",
         cpf,
         "Conceição Aparecida Gonçalves",
         R(4'837'500),
         R(512'340),
         R(0),
         R(532'125),
         books.Dia(3, 20)},
        {"10/2018",
         {2018, 11, 5},
         cnpjComPontos,
         "Construtora Ipê & Cia. Ltda.",
         cnpj,
         "Construtora Ipê & Cia. Ltda.",
         R(12'650'000),
         R(189'750),
         R(0),
         R(0),
         books.Dia(6, 9)},
        {"0001234-56.2017.8.12.0019",
         {2017, 8, 30},
         "",
         "Espólio de Benedito Araújo",
         "",
         "Herdeiros de Benedito Araújo",
         R(2'315'040),
         R(0),
         R(254'654),
         R(0),
         books.Dia(9, 24)},
    };
    int linha = 0;
    for (const Pagamento& pagamento : pagamentos) {
        documento.Append({{"ENTIDADE", kConsolidado},
                          {"LINHA_NUMERO", ++linha},
                          {"NUMERO_PRECATORIO", pagamento.numero},
                          {"DATA_PRECATORIO", pagamento.data},
                          {"REQUERENTE_CNPJ_CPF", pagamento.requerente},
                          {"REQUERENTE_NOME", QString::fromUtf8(pagamento.nomeRequerente)},
                          {"REQUERIDO_CNPJ_CPF", municipio},
                          {"REQUERIDO_NOME", "Município de Serra do Ipê"},
                          {"BENEFICIARIO_CNPJ_CPF", pagamento.beneficiario},
                          {"BENEFICIARIO_NOME", QString::fromUtf8(pagamento.nomeBeneficiario)},
                          {"VALOR_BRUTO", pagamento.bruto},
                          {"VALOR_IRRF", pagamento.irrf},
                          {"VALOR_INSS", pagamento.inss},
                          {"VALOR_PREV", pagamento.prev},
                          {"VALOR_LIQUIDO", pagamento.bruto - pagamento.irrf - pagamento.inss - pagamento.prev},
                          {"DATA_PAGAMENTO", pagamento.pago}});
    }
    return documento;
}

void Guarda(db::Connection& books, const std::vector<Table>& grupos, int anexo, int empresa) {
    int grupo = 0;
    for (const Table& documento : grupos)
        SAVE_XML_DB(books, documento, NomeDoDocumento(anexo, ++grupo, empresa));
}

} // namespace

void GuardaAnexosDigitadosDasEntidades(Year& year) {
    Books& books = year.books;
    db::Connection& conexao = books.Database();
    const int ano = books.Ano();

    SAVE_XML_DB(conexao, Anexo39(), NomeDoDocumento(39, 0, kFundeb));
    Guarda(conexao, Anexo40(), 40, kFundeb);
    SAVE_XML_DB(conexao, Anexo41(), NomeDoDocumento(41, 0, kFundeb));
    SAVE_XML_DB(conexao, Anexo42(), NomeDoDocumento(42, 0, kFundeb));
    Guarda(conexao, Anexo43(), 43, kFundeb);
    Guarda(conexao, Anexo45(ano), 45, kFundeb);
    SAVE_XML_DB(conexao, Anexo46(), NomeDoDocumento(46, 0, kFundeb));
    const std::vector<Professor> professores = Professores();
    SAVE_XML_DB(conexao, Anexo47(professores), NomeDoDocumento(47, 0, kFundeb));
    EscrevePlanilhaDo47(
        QFileInfo(year.folder.Exercise(ano).file).absolutePath() + QString("/BG_47_%1.xls").arg(ano - 1), professores);
    GuardaNotaDo39(books);

    Guarda(conexao, Anexo49(ano), 49, kPrevidencia);
    SAVE_XML_DB(conexao, Anexo50(), NomeDoDocumento(50, 0, kPrevidencia));
    SAVE_XML_DB(conexao, Anexo53(), NomeDoDocumento(53, 0, kPrevidencia));
    SAVE_XML_DB(conexao, Anexo54(books), NomeDoDocumento(54, 0, kPrevidencia));

    SAVE_XML_DB(conexao, Anexo33(books), NomeDoDocumento(33, 0, 0));
}

} // namespace demo
