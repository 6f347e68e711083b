#include "general_balance/tabela.h"

#include "general_balance/anexos/modulos.h"

namespace general_balance {
namespace {

using enum EtapaDeGeracao;
using enum EtapaDoXml;

// The types whose lists hold the annexes that most entities deliver: autarchies, FUNDEB, funds, health funds, the
// pension fund and the departments.
#define COMUNS "01 05 06 07 08 10 11 "

constexpr ContagemFiscal kRreo04{
    "SELECT COALESCE(COUNT(1),0) AS QTDE_REG FROM ANEXO_RREO_04 WHERE BIMESTRE = 6 AND TIPO_PLANO = 'P' ",
    "não há dados gerados, acesse módulo principal => LC 101 => Opção STN => RREO => Anexo IV - Demonstrativo das "
    "receitas e despesas previdênciárias do regime próprio dos servidores públicos, informe o bimestre de referência "
    "= 6 - Novembro - Dezembro",
    "XML 29 - Anexo 4 - RREO - Demonstrativo das Receitas e Despesas Previdenciárias do RPPS"};
constexpr ContagemFiscal kRreo08{
    "SELECT COALESCE(COUNT(1),0) AS QTDE_REG FROM ANEXO_RREO_08 WHERE BIMESTRE = 6",
    "não há dados gerados, acesse módulo principal => LC 101 => Opção STN => RREO => Anexo VIII - Demonstrativo das "
    "receitas e despesas com manutenção e desenvolvimento do ensino, informe o bimestre de referência = 6 - Novembro "
    "- Dezembro",
    "XML 30 - Anexo 8 - RREO - Demonstrativo das Receitas e Despesas com Manutenção e Desenvolvimento do Ensino"};
constexpr ContagemFiscal kRreo12{
    "SELECT COALESCE(COUNT(1),0) AS QTDE_REG FROM ANEXO_RREO_12 WHERE BIMESTRE = 6",
    "não há dados gerados, acesse módulo principal => LC 101 => Opção STN => RREO => Anexo XII - Demonstrativo das "
    "receitas e despesas com ações e serviços públicos de saúde, informe o bimestre de referência = 6 - Novembro - "
    "Dezembro",
    "XML 31 - Anexo 12 - RREO - Demonstrativo Das Receitas e Despesas com Ações e Serviços Públicos de Saúde"};
constexpr ContagemFiscal kRgf01{
    "SELECT COALESCE(COUNT(1),0) AS QTDE_REG FROM ANEXO_RGF_01 WHERE MES = 12 AND NIVEL_1 > 0",
    "não há dados gerados, acesse módulo principal => LC 101 => Opção STN => RGF => Anexo I - Despesa com pessoal "
    "(entes federados)informe o mês de referência = 12 - Dezembro",
    "XML 32 - Anexo 1 - RGF - Demonstrativo das Despesas com Pessoal"};
constexpr ContagemFiscal kRreo03{
    "SELECT COALESCE(COUNT(1),0) AS QTDE_REG FROM ANEXO_RREO_03 WHERE MES = 12 AND NIVEL_1 > 0",
    "não há dados gerados, acesse módulo principal => LC 101 => Opção STN => RREO => Anexo III - Demonstrativo da "
    "receita corrente líquida, informe o mês de referência = 12 - Dezembro",
    "XML 189 - Anexo 3 - RREO - Demonstrativo da Receita Corrente Líquida"};

// The captions are the court's, misspellings and all; \u00A0 is the no-break space that they hold in four places.
const DefinicaoDoAnexo kAnexos[] = {
    {"01", "XML 01 - Cadastro dos Responsáveis (Digitado)", "00 " COMUNS "02 03 04 12", true, 0, Calcula, false, true,
     Documentos, nullptr, 1000, kGanchosAnexo01},
    {"02", "XML 02 - Anexo 01 - Demonstração da Receita e Despesa Segundo as Categorias Econômicas",
     "00 " COMUNS "02 03 09", false, 0, Calcula, false, true, Documentos, nullptr, 1, kGanchosAnexo02},
    {"04", "XML 04 - Anexo 07 - Demonstrativo de Funções, Programas e Subprogramas por Projetos e Atividades",
     "00 " COMUNS "02 03 09", false, 0, Calcula, false, true, Documentos, nullptr, 7, kGanchosAnexo04},
    {"05",
     "XML 05 - Subanexo 4.1 COVID-19 - Programa de Trabalho de Governo por Órgão, Funções, Subfunções, Projetos e "
     "Atividades conforme o vínculo do recurso (Digitado)",
     "00", false, 9, VerificaStatus, false, false, Documentos, nullptr, 1038, kGanchosAnexo05},
    {"07", "XML 07 - Anexo 10 - Comparativo da Receita Orçada com a Arrecadada", "00 " COMUNS "03 09", false, 0,
     Calcula, false, true, Documentos, nullptr, 10, kGanchosAnexo07},
    {.numero = "08",
     .legenda = "XML 08 - Anexo 11 - Comparativo da Despesa Autorizada X Realizada",
     .listas = "00 " COMUNS "02 03 09",
     .regenera = true,
     .xml = SoIsolado,
     .nota = 11,
     .ganchos = kGanchosAnexo08,
     .porUnidade = true},
    {.numero = "09",
     .legenda = "XML 09 - Anexo 29 - Demonstrativo de Abertura de Créditos Adicionais (Se Houver)",
     .listas = "00 " COMUNS "02",
     .regenera = true,
     .nota = 29,
     .ganchos = kGanchosAnexo09,
     .listasSemSeHouver = "02"},
    {"10",
     "XML 10 - Subanexo do Demonstrativo de Créditos Adicionais - Cálculo do Saldo da Margem Orçamentária Autorizada "
     "(Digitado)",
     "00", false, 0, Calcula, false, true, Documentos, nullptr, 1001, kGanchosAnexo10},
    {"11", "XML 11 - Anexo 12 - Balanço Orçamentário", "00 " COMUNS "03 09", true, 0, Calcula, false, true, Documentos,
     nullptr, 12, kGanchosAnexo11},
    {"12", "XML 12 - Anexo 13 - Balanço Financeiro", "00 " COMUNS "02 03 09", true, 0, Calcula, false, true, Documentos,
     nullptr, 13, kGanchosAnexo12},
    {"13", "XML 13 - Anexo 14 - Balanço Patrimonial", "00 " COMUNS "02 03 09", true, 0, Calcula, false, true,
     Documentos, nullptr, 14, kGanchosAnexo13},
    {"14", "XML 14 - Anexo 15 - Demonstração das Variações Patrimoniais", "00 " COMUNS "02 03 09", false, 0, Calcula,
     false, true, Documentos, nullptr, 15, kGanchosAnexo14},
    {"14b", "XML 14b - Anexo14c - Quadro do Superávit/Défict financeiro apurado no balanço patrimonial",
     "00 " COMUNS "02 03 09", false, 0, Nenhuma, false, true, EtapaDoXml::NaoEscreve, nullptr, 114, kGanchosAnexo14b},
    {"15", "XML 15 - Anexo 16 - Demonstração da Dívida Fundada (Digitado) (Se Houver)", "00 03 09", false, 2,
     VerificaStatus, false, false, Documentos, nullptr, 16, kGanchosAnexo15},
    {"16", "XML 16 - Anexo 17 - Demonstração da Dívida Flutuante (Digitado)", "00 " COMUNS "02 03 09", false, 0,
     Calcula, false, true, Documentos, nullptr, 17, kGanchosAnexo16},
    {"17", "XML 17 - Anexo 18 - Demonstração do Fluxo de Caixa", "00 " COMUNS "02 03 09", false, 0, Calcula, false,
     true, Documentos, nullptr, 18, kGanchosAnexo17},
    {"18", "XML 18 - Anexo 19 - Demonstração das Mutações do Patrimônio Líquido (Digitado) (Se Houver)", "00 04 12",
     false, 0, VerificaStatus, false, false, Documentos, nullptr, 1002, kGanchosAnexo18},
    {"19",
     "XML 19 - Anexo 10 Consolidado - Comparativo da Receita Orçada com a Arrecadada - Consolidado - do Exercício "
     "Anterior (Digitado)",
     "00", false, 0, PreencheEVerifica, false, true, Documentos, nullptr, 1003, kGanchosAnexo19},
    {"20", "XML 20 - Anexo 25 - Restos a Pagar - Pagos (Se Houver)", "00 " COMUNS "02 03", false, 0, Calcula, false,
     true, Documentos, nullptr, 1004, kGanchosAnexo20},
    {"21", "XML 21 - Anexo 26 - Restos a Pagar - Cancelados (Se Houver)", "00 " COMUNS "02 03", false, 0, Calcula, true,
     true, Documentos, nullptr, 1005, kGanchosAnexo21},
    {"22", "XML 22 - Anexo 27 - Relação de Restos a Pagar Inscritos no Exercício (Se Houver)", "00 " COMUNS "02 03",
     false, 0, Calcula, false, true, Documentos, nullptr, 1006, kGanchosAnexo22},
    {"23",
     "XML 23 - Relação dos Restos a Pagar da Saúde, Educação e FUNDEB (60% e 40%) Inscritos no "
     "Exercício\u00A0(Se Houver)",
     "00", false, 0, Calcula, false, true, Documentos, nullptr, 1007, kGanchosAnexo23},
    // Its caption lacks the closing parenthesis, and it may be empty all the same.
    {.numero = "24",
     .legenda = "XML 24 - Relação dos Restos a Pagar da Saúde, Educação e FUNDEB (60% e 40%) Pagos no "
                "Exercício\u00A0(Se Houver",
     .listas = "00",
     .regenera = true,
     .nota = 1008,
     .ganchos = kGanchosAnexo24,
     .opcional = true},
    {"25", "XML 25 - Demonstrativo, no último ano de mandato, das Despesas Contraídas nos Dois Últimos Quadrimestres",
     "00* 02*", false, 0, Calcula, false, true, Documentos, nullptr, 1009, kGanchosAnexo25},
    {"26",
     "XML 26 - Demonstrativo (Sintético) das Ações Desenvolvidas pelo Município para Cobrança da Dívida Ativa, Atos "
     "Legais\u00A0e Movimentação no Exercício (Digitado)",
     "00", false, 3, VerificaStatus, false, false, Documentos, nullptr, 1010, kGanchosAnexo26},
    {"27",
     "XML 27 - Anexo 24 - Relação De Contas Bancárias Com Os Saldos Do Exercício Atual e Anterior Por Fonte de Recurso",
     "00 " COMUNS "02 03", false, 0, Calcula, false, true, Documentos, nullptr, 1011, kGanchosAnexo27},
    {"28", "XML 28 - Anexo 23 - Conciliação Bancária Em 31 de Dezembro", "00 " COMUNS "02 03", false, 0, Calcula, false,
     true, Documentos, nullptr, 1012, kGanchosAnexo28},
    {"29", "XML 29 - Anexo 4 - RREO - Demonstrativo das Receitas e Despesas Previdenciárias do RPPS (LC 101)", "00",
     false, 0, VerificaStatus, false, false, SoEscritor, &kRreo04, 1013, kGanchosAnexo29},
    {"30", "XML 30 - Anexo 8 - RREO - Demonstrativo das Receitas e Despesas com Manutenção e Desenvolvimento do Ensino",
     "00", false, 0, VerificaStatus, false, false, SoEscritor, &kRreo08, 1014, kGanchosAnexo30},
    {"31", "XML 31 - Anexo 12 - RREO - Demonstrativo Das Receitas e Despesas com Ações e Serviços Públicos de Saúde",
     "00 08", false, 0, VerificaStatus, false, false, SoEscritor, &kRreo12, 1015, kGanchosAnexo31},
    {"32", "XML 32 - Anexo 1 - RGF - Demonstrativo das Despesas com Pessoal", "00", false, 0, VerificaStatus, false,
     false, SoEscritor, &kRgf01, 1016, kGanchosAnexo32},
    {"33", "XML 33 - Relação dos Precatórios Pagos em Ordem Cronológica\u00A0(Se Houver) (Digitado)", "00", false, 0,
     VerificaStatus, false, false, Documentos, nullptr, 1017, kGanchosAnexo33},
    {"34", "XML 34 - Demonstrativo Sintético da Movimentação de Bens Patrimoniais (Digitado) (Se Houver)",
     "00 " COMUNS "02 03 04 09 12", false, 0, Calcula, false, true, Documentos, nullptr, 1018, kGanchosAnexo34},
    {.numero = "35",
     .legenda = "XML 35 - Balancete de Verificação do Razão Analítico com Saldos Acumulados no Exercício",
     .listas = "00 " COMUNS "02 03 09",
     .regenera = true,
     .nota = 1019,
     .ganchos = kGanchosAnexo35,
     .verificaBalancete = true},
    {"38", "XML 38 - Demonstrativo da Receita do FUNDEB", "06", false, 0, VerificaStatus, false, false, SoEscritor,
     &kRreo08, 1020, kGanchosAnexo38},
    {"39", "XML 39 - Demonstrativo dos Resultados Financeiros do Exercício (Digitado)", "06", false, 0, VerificaStatus,
     false, false, Documentos, nullptr, 1021, kGanchosAnexo39},
    {"40", "XML 40 - Demonstrativo das Aplicações do FUNDEB (Digitado) (Se Houver)", "06", false, 4, VerificaStatus,
     false, false, Documentos, nullptr, 1022, kGanchosAnexo40},
    {"41", "XML 41 - Subanexo do Demonstrativo das Aplicações do FUNDEB (Digitado) (Se Houver)", "06", false, 0,
     VerificaStatus, false, false, Documentos, nullptr, 1023, kGanchosAnexo41},
    {"42", "XML 42 - Número de Alunos na Educação Básica (Digitado)", "06", false, 0, VerificaStatus, false, false,
     Documentos, nullptr, 1024, kGanchosAnexo42},
    {"43", "XML 43 - Informações Complementares FUNDEB (Digitado)", "06", false, 4, VerificaStatus, false, false,
     Documentos, nullptr, 1025, kGanchosAnexo43},
    {"45", "XML 45 - Demonstrativo do Saldo Residual dos Recursos do FUNDEB (Digitado) (Se Houver)", "06", false, 3,
     VerificaStatus, false, false, Documentos, nullptr, 1026, kGanchosAnexo45},
    {"46", "XML 46 - Subanexo do Demonstrativo do Saldo Residual dos Recursos do FUNDEB (Digitado) (Se Houver)", "06",
     false, 0, VerificaStatus, false, false, Documentos, nullptr, 1027, kGanchosAnexo46},
    {"47", "XML 47 - Demonstrativo Analítico dos Profissionais do Magistério do Ensino Básico (Digitado)", "06", false,
     0, VerificaStatus, false, false, Documentos, nullptr, 1028, kGanchosAnexo47},
    {"49", "XML 49 - Demonstrativo das Despesas Administrativas do RPPS (Digitado)", "10", false, 4, VerificaStatus,
     false, false, Documentos, nullptr, 1029, kGanchosAnexo49},
    {"50", "XML 50 - Demonstrativo dos Processos de Concessão de Benefícios pelo RPPS (Digitado) (Se Houver)", "10",
     false, 0, VerificaStatus, false, false, Documentos, nullptr, 1030, kGanchosAnexo50},
    {"51", "XML 51 - Avaliação do Desempenho da Receita Previdenciária em Relação à Previsão (Digitado)", "10", false,
     0, Calcula, false, true, Documentos, nullptr, 1031, kGanchosAnexo51},
    {"52", "XML 52 - Avaliação de Desempenho das Aplicações Financeiras (Digitado)", "10", false, 0, VerificaStatus,
     false, false, Documentos, nullptr, 1032, kGanchosAnexo52},
    {"53", "XML 53 - Subanexo da Avaliação de Desempenho das Aplicações Financeiras (Digitado)", "10", false, 0,
     VerificaStatus, false, false, Documentos, nullptr, 1033, kGanchosAnexo53},
    {"54", "XML 54 - Parcelamento de Contribuições devidas pelo Ente - Parte Patronal (Digitado) (Se Houver)", "10",
     false, 0, VerificaStatus, false, false, Documentos, nullptr, 1034, kGanchosAnexo54},
    {"70", "XML 70 - Anexo 2 - Consolidação Geral - Resumo Geral da Despesa Segundo as Categorias Econômicas", "00",
     false, 0, Calcula, false, true, Documentos, nullptr, 1035, kGanchosAnexo70},
    {"188",
     "XML 188 - Quadro Demonstrativo do Programa Anual de Trabalho do Governo em Termos de Realização de Obras e de "
     "Prestação de Serviços (Digitado)",
     "00", false, 2, VerificaStatus, false, false, Documentos, nullptr, 1036, kGanchosAnexo188},
    {"189", "XML 189 - Anexo 3 - RREO - Demonstrativo da Receita Corrente Líquida", "00", false, 0, VerificaStatus,
     false, false, SoEscritor, &kRreo03, 1037, kGanchosAnexo189},
    {"247", "XML 247 - Subanexo do Demonstrativo da Dívida Flutuante", "00 " COMUNS "02 03 09", false, 0, Calcula,
     false, true, Documentos, nullptr, std::nullopt, kGanchosAnexo247},
};

#undef COMUNS

constexpr auto kSemSeHouver = " (Se Houver)";

bool TemTipo(const char* listas, const QString& tipo, bool ultimoAnoDoMandato) {
    for (const QString& item : QString::fromLatin1(listas).split(u' ', Qt::SkipEmptyParts)) {
        const bool soNoUltimoAno = item.endsWith(u'*');
        if (item.left(2) == tipo)
            return !soNoUltimoAno || ultimoAnoDoMandato;
    }
    return false;
}

} // namespace

QString DefinicaoDoAnexo::Legenda(const QString& tipoAnexo) const {
    const QString legendaCompleta = QString::fromUtf8(legenda);
    if (!tipoAnexo.isEmpty() && TemTipo(listasSemSeHouver, tipoAnexo, true))
        return QString(legendaCompleta).remove(QLatin1String(kSemSeHouver));
    return legendaCompleta;
}

bool DefinicaoDoAnexo::Digitado() const {
    return QString::fromUtf8(legenda).contains(u"(Digitado)");
}

bool DefinicaoDoAnexo::SeHouver(const QString& tipoAnexo) const {
    return opcional || Legenda(tipoAnexo).contains(u"(Se Houver)");
}

bool DefinicaoDoAnexo::Disponivel() const {
    const bool geraSe = [&] {
        switch (geracao) {
        case Calcula: return ganchos.calcula != nullptr;
        case PreencheEVerifica: return ganchos.preenche != nullptr;
        case EtapaDeGeracao::Nenhuma: return !regenera || ganchos.calcula != nullptr;
        default: return true;
        }
    }();
    return geraSe && (xml == EtapaDoXml::NaoEscreve || ganchos.escreve != nullptr || ganchos.escreveVarios != nullptr);
}

int DefinicaoDoAnexo::NumeroXml() const {
    return QString::fromLatin1(numero).remove(u'b').toInt();
}

TabelaDeAnexos Anexos() {
    return kAnexos;
}

const DefinicaoDoAnexo* AnexoPorNumero(TabelaDeAnexos tabela, QStringView numero) {
    for (const DefinicaoDoAnexo& anexo : tabela)
        if (numero == QLatin1String(anexo.numero))
            return &anexo;
    return nullptr;
}

const DefinicaoDoAnexo* AnexoDoNome(TabelaDeAnexos tabela, const QString& nome) {
    for (const QString& marca : {QStringLiteral("XML_"), QStringLiteral("XML ")}) {
        const qsizetype inicio = nome.indexOf(marca, 0, Qt::CaseInsensitive);
        if (inicio < 0)
            continue;
        qsizetype fim = inicio + marca.size();
        while (fim < nome.size() && nome[fim].isLetterOrNumber())
            ++fim;
        const QString numero = nome.mid(inicio + marca.size(), fim - inicio - marca.size());
        for (const DefinicaoDoAnexo& anexo : tabela)
            if (numero.compare(QLatin1String(anexo.numero), Qt::CaseInsensitive) == 0)
                return &anexo;
    }
    return nullptr;
}

std::vector<const DefinicaoDoAnexo*> ListaDeAnexos(TabelaDeAnexos tabela, const QString& tipoAnexo, bool semMovimento,
                                                   bool ultimoAnoDoMandato) {
    std::vector<const DefinicaoDoAnexo*> lista;
    for (const DefinicaoDoAnexo& anexo : tabela) {
        if (semMovimento ? anexo.semMovimento : TemTipo(anexo.listas, tipoAnexo, ultimoAnoDoMandato))
            lista.push_back(&anexo);
    }
    return lista;
}

QString NomeSimples(const DefinicaoDoAnexo& anexo, const QString& entidade) {
    return QString("BG_XML_%1_%2.XML").arg(QLatin1String(anexo.numero), entidade);
}

QStringList NomesDosDocumentos(const DefinicaoDoAnexo& anexo, const QString& entidade) {
    if (anexo.grupos == 0)
        return {NomeSimples(anexo, entidade)};
    QStringList nomes;
    for (int grupo = 1; grupo <= anexo.grupos; ++grupo)
        nomes << QString("BG_XML_%1_G%2_%3.XML").arg(QLatin1String(anexo.numero)).arg(grupo).arg(entidade);
    return nomes;
}

QString NomePrincipal(const DefinicaoDoAnexo& anexo, const QString& entidade) {
    return NomesDosDocumentos(anexo, entidade).constFirst();
}

} // namespace general_balance
