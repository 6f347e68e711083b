// UOC: the entity's budget units, each followed by all the people responsible for the body in the month.

#include "core/util/text.h"
#include "platform/table/load_table.h"
#include "sicom/writers/campos_digitados.h"
#include "sicom/writers/comum/signatario.h"
#include "sicom/writers/comum/unidades.h"
#include "sicom/writers/escritores.h"

namespace sicom {
namespace {

constexpr char kResponsaveis[] = R"(
    SELECT SUBSTRING(R.TIPO_RESP FROM 1 FOR 1) AS TIPO, R.CPF, R.NOME, R.CARGO, R.BAIRRO, R.MUNICIPIO, R.ESTADO, R.CEP,
           R.EMAIL, R.CRC, R.UF_CRC, R.OAB, R.UFOAB, R.PROVIMENTO, R.CNPJ_EMPRESA_TERC, R.RAZAO_EMPRESA_TERC,
           R.ESCOLARIDADE, R.DDDFONE, R.FONE, R.ENDERECO, R.NUMERO
    FROM RESPONSAVEIS R
    WHERE :emExercicio
    ORDER BY R.CODIGO)";

enum Papel { kGestor, kContador, kControleInterno, kJuridico, kPapeis };

struct Funcao {
    QStringList tipos; // The first character of TIPO_RESP.
    const char* nome;
    const char* rotulo; // Before the person's name, in a check's solution.
};

const Funcao kFuncoes[kPapeis] = {
    {{"1", "2", "3"}, "Gestor/Ordenador", "Gestor"},
    {{"4"}, "Contador", "Contador"},
    {{"5"}, "Responsável pelo Controle Interno", "Responsável pelo Controle Interno"},
    {{"6"}, "Responsável pelo Jurídico", "Responsável pelo Jurídico"},
};

// A column that must not be blank, and the number of its check, M.UOC.nnnn, for each role that needs it.
struct Obrigatorio {
    const char* coluna;
    const char* palavra;
    int numero[kPapeis];
};

// clang-format off
constexpr Obrigatorio kObrigatorios[] = {
    {"CPF",          "CPF",                        { 1, 11, 23, 33}},
    {"TIPO",         "Tipo",                       { 2, 12, 24, 34}},
    {"NOME",         "Nome",                       { 3, 13, 25, 35}},
    {"CARGO",        "Cargo",                      { 4, 14, 26, 36}},
    {"LOGRADOURO",   "Logradouro",                 { 5, 15, 27, 37}},
    {"BAIRRO",       "Setor do Logradouro",        { 6, 16, 28, 38}},
    {"MUNICIPIO",    "Cidade do Logradouro",       { 7, 17, 29, 39}},
    {"ESTADO",       "UF da Cidade do Logradouro", { 8, 18, 30, 40}},
    {"EMAIL",        "Email",                      { 9, 19, 31, 41}},
    {"ESCOLARIDADE", "Escolaridade",               {10, 20, 32, 42}},
    {"CRC",          "CRC",                        { 0, 21,  0,  0}},
    {"UF_CRC",       "UF CRC",                     { 0, 22,  0,  0}},
    {"OAB",          "OAB",                        { 0,  0,  0, 43}},
    {"UFOAB",        "UF da OAB",                  { 0,  0,  0, 44}},
    {"PROVIMENTO",   "Provimento",                 { 0,  0,  0, 45}},
};
// clang-format on

Verificacao SemPreencher(const Obrigatorio& campo, Papel papel) {
    const int numero = campo.numero[papel];
    const QString assunto = QString("%1 do %2").arg(campo.palavra, kFuncoes[papel].nome);
    QString solucao =
        "Entre no Módulo TCE MS > Clique no botão \"Configurações\", em seguida clique na aba Responsáveis e efetue o acerto";
    // Checks 6 to 10 have always lacked the blank before the name.
    if (QString(campo.coluna) != "NOME")
        solucao += QString(" (") + kFuncoes[papel].rotulo + (numero >= 6 && numero <= 10 ? "%1)" : " %1)");
    return {"M.UOC." + StrZero(numero, 4), assunto + " inválido", assunto + " não pode ser vazio", solucao};
}

void Verifica(Arquivo& arquivo, const Row& pessoa, Papel papel) {
    for (const Obrigatorio& campo : kObrigatorios) {
        if (campo.numero[papel] != 0 && pessoa.Text(campo.coluna).trimmed().isEmpty())
            arquivo.RegistraErro(SemPreencher(campo, papel), {pessoa.Text("NOME")});
    }
}

Campo Contato(const Row& pessoa) {
    return Junta({S(50, pessoa["LOGRADOURO"]), S(20, pessoa["BAIRRO"]), S(20, pessoa["MUNICIPIO"]),
                  S(2, pessoa["ESTADO"]), N(8, pessoa["CEP"]), N(12, pessoa["TELEFONE"]), S(78, pessoa["EMAIL"])});
}

Campo Vinculo(const Row& pessoa) {
    return Junta({N(2, pessoa["PROVIMENTO"]), N(14, pessoa["CNPJ_EMPRESA_TERC"]), S(80, pessoa["RAZAO_EMPRESA_TERC"])});
}

void EscrevePessoa(Arquivo& arquivo, const Campo& unidade, const Period& mes, const Row& pessoa, Papel papel) {
    const Campo inicio = Junta({unidade, N(11, pessoa["CPF"]), DSBarra(mes.first)});
    const Campo fim = Junta({DSBarra(mes.last), S(50, pessoa["NOME"])});
    const Campo escolaridade = N(2, pessoa["ESCOLARIDADE"]);
    if (papel == kGestor)
        arquivo.EscreveLinha(11, {inicio, N(1, pessoa["TIPO"]), fim, S(50, pessoa["CARGO"]), Contato(pessoa),
                                  escolaridade, Brancos(58)});
    else if (papel == kContador)
        arquivo.EscreveLinha(12, {inicio, fim, S(11, pessoa["CRC"]), S(2, pessoa["UF_CRC"]), Vinculo(pessoa),
                                  Contato(pessoa), escolaridade});
    else if (papel == kControleInterno)
        arquivo.EscreveLinha(13, {inicio, fim, Contato(pessoa), escolaridade, Brancos(109)});
    else
        arquivo.EscreveLinha(14, {inicio, fim, OabDoResponsavel(pessoa["OAB"]), S(2, pessoa["UFOAB"]), Vinculo(pessoa),
                                  Contato(pessoa), Brancos(5)});
}

Table Responsaveis(Remessa& remessa) {
    Table pessoas = LoadTable(remessa.conexao.Query(kResponsaveis, {{"emExercicio", EmExercicioNoMes(remessa)}}));
    pessoas.AddField({"LOGRADOURO", FieldType::Memo});
    pessoas.AddField({"TELEFONE", FieldType::Memo});
    for (Row& pessoa : pessoas) {
        pessoa.Set("LOGRADOURO", LogradouroDoResponsavel(pessoa["ENDERECO"], pessoa["NUMERO"]));
        pessoa.Set("TELEFONE", FoneDoResponsavel(pessoa["DDDFONE"], pessoa["FONE"]));
    }
    return pessoas;
}

Value NumeroDeConsolidacao(const UnidadeUsada& unidade) {
    const bool consolida = unidade.tipoDoOrgao.Text().toInt() == 1 && unidade.tipo.Text().toInt() == 4;
    return consolida && !unidade.codigo.IsNull() ? unidade.codigo.Int() + 50 : 0;
}

} // namespace

void GeraUOC(Remessa& remessa, Arquivo& arquivo) {
    const auto unidades = UnidadesUsadas(remessa, db::Condition(remessa.Sql("O.EMPRESA = :entidade")));
    const Table pessoas = Responsaveis(remessa);
    for (const UnidadeUsada& unidade : unidades) {
        const Campo chave = Junta({CodigoDigitado(unidade.orgao), CodigoDigitado(unidade.codigo)});
        arquivo.EscreveLinha(10, {chave, S(50, unidade.nome), N(2, NumeroDeConsolidacao(unidade)), Brancos(326)});
        for (const Papel papel : {kGestor, kContador, kControleInterno, kJuridico}) {
            for (const Row& pessoa : pessoas) {
                if (!kFuncoes[papel].tipos.contains(pessoa.Text("TIPO")))
                    continue;
                Verifica(arquivo, pessoa, papel);
                EscrevePessoa(arquivo, chave, remessa.periodo, pessoa, papel);
            }
        }
    }
}

} // namespace sicom
