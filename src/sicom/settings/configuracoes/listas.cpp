#include "sicom/settings/configuracoes/listas.h"

#include "core/configuration.h"
#include "core/dm.h"
#include "platform/base/error.h"
#include "platform/db/connection.h"
#include "platform/files/file_io.h"
#include "platform/table/data_packet.h"
#include "platform/table/load_table.h"

#include <QFile>
#include <QFileInfo>

#include <map>
#include <span>

namespace sicom {
namespace {

struct Tipo {
    const char* codigo;
    const char* descricao;
};

constexpr Tipo kConsignacoes[] = {{"01", "Depósitos e Consignações"}};
constexpr Tipo kOutrasExtras[] = {{"02", "Débitos de Tesouraria"}, {"03", "Ativo Realizável"}, {"05", "Diversos"}};
constexpr Tipo kSubtiposDeRetencao[] = {{"001", "INSS"}, {"002", "RPPS"}, {"003", "IRRF"}, {"004", "ISSQN"}};
constexpr Tipo kTiposDeUnidade[] = {
    {"1", "PODER EXECUTIVO"},
    {"2", "PODER LEGISLATIVO"},
    {"3", "FUNDEF/FUNDEB"},
    {"4", "ADM. DIRETA - FUNDO ESPECIAL"},
    {"5", "ADM. INDIRETA - AUTARQUIA"},
    {"6", "ADM. INDIRETA - FUNDAÇÃO"},
    {"7", "EMPRESA PÚBLICA"},
    {"8", "SOCIEDADE DE ECONOMIA MISTA"},
    {"9", "RPPS (REGIME PRÓPRIO DE PREVIDÊNCIA SOCIAL)"},
    {"10", "FMS - FUNDO MUNICIPAL DE SAÚDE"},
    {"11", "FMAS - FUNDO MUNICIPAL DE ASSISTÊNCIA SOCIAL"},
    {"12", "FMCA - FUNDO MUNICIPAL DA CRIANÇA E ADOLESCENTE"},
    {"13", "FMH - FUNDO MUNICIPAL DE HABITAÇÃO"},
    {"14", "FME - FUNDO MUNICIPAL DE EDUCAÇÃO"},
};

constexpr Tipo kReceitasDeTransferencia[] = {
    {"1718.99.1.1.01.00", "Transferência Especial Relativas às Emendas Individuais (Art. 166-A, § 1º, da CF/88)"},
    {"1718.99.1.1.02.00",
     "Transferências Obrigatórias da União Relativas às Emendas de Bancada (Art. 166, § 16, da CF/88)"},
    {"1718.99.1.1.03.00", "Transferência da União Referente à Cessão Onerosa - Pré-Sal (Lei nº 13.885/2019)"},
    {"1718.99.1.1.04.00", "Apoio Financeiro da União aos Municípios (Medida Provisória nº 938 de 2 de Abril de 2020)"},
    {"1718.99.1.1.05.00",
     "Auxílio Financeiro da União aos Municípios (Lei Complementar nº 173, de 27 de Maio de 2020)"},
    {"1718.99.1.1.99.00", "Outras Transferências da União - Principal"},
    {"2418.99.1.1.01.00", "Transferência Especial Relativas às Emendas Individuais (Art. 166-A, § 1º, da Cf)"},
    {"2418.99.1.1.02.00",
     "Transferências Obrigatórias da União Relativas às Emendas de Bancada (Art. 166, §16, da Cf)"},
    {"2418.99.1.1.99.00", "Outras Transferências da União - Principal"},
};

struct Deducao {
    const char* codre;
    const char* tipo;
    const char* nomre;
};

// The court's deduction codes until 2017.
constexpr Deducao kDeducoesAte2017[] = {
    {"91721.01.00", "S", "Dedução das Receitas de Transferências da União"},
    {"91721.01.02", "A", "Dedução de Receita para Formação do FUNDEB - FPM"},
    {"91721.01.05", "A", "Dedução de Receita para Formação do FUNDEB - ITR"},
    {"91721.36.00", "A", "Dedução de Receita para a Formação do FUNDEB - ICMS Desoneração - LC 87/96"},
    {"91722.01.00", "S", "Dedução das Receitas de Transferência dos Estados"},
    {"91722.01.01", "A", "Dedução de Receita para a Formação do FUNDEB - ICMS"},
    {"91722.01.02", "A", "Dedução de Receita para Formação do FUNDEB - IPVA"},
    {"91722.01.04", "A", "Dedução de Receita para a Formação do FUNDEB - IPI - Exportação"},
    {"91724.01.00", "A", "Dedução de Receita de Transferências do FUNDEB"},
};

Table ListaDeTipos(std::span<const Tipo> tipos = {}) {
    Table lista({{"CODIGO", FieldType::Text, 10}, {"DESCR", FieldType::Text, 120}});
    for (const Tipo& tipo : tipos)
        lista.AppendValues({QString::fromUtf8(tipo.codigo), QString::fromUtf8(tipo.descricao)});
    return lista;
}

Table ListaDeDeducoes() {
    return Table({{"CODRE", FieldType::Text, 21}, {"NOMRE", FieldType::Text, 200}, {"TIPO", FieldType::Text, 1}});
}

// The court's table of 2018 or 2019, embedded beside this file: CODRE, TIPO and NOMRE, tab-separated. A row without
// a name takes that of the revenue whose code follows the "9" in the exercise's classification (RECTAB, whose
// heading rows end in ".00"), else its code.
Table DeducoesEmbutidas(TDM& dm, int ano) {
    QFile arquivo(QString(":/src/sicom/settings/configuracoes/deducoes_%1.tsv").arg(ano));
    if (!arquivo.open(QIODevice::ReadOnly))
        throw Error(QString("A tabela de códigos de receita de dedução de %1 não está no programa.").arg(ano));
    std::map<QString, QString> receitas;
    for (const db::Row& receita :
         dm.Conexao().Query("SELECT CODRE, NOMRE FROM RECTAB WHERE CODRE NOT STARTING WITH '9' AND CODRE LIKE '%.00'"))
        receitas.emplace(receita.Text("CODRE").trimmed(), receita.Text("NOMRE").trimmed());
    Table deducoes = ListaDeDeducoes();
    for (const QString& linha : QString::fromUtf8(arquivo.readAll()).split(u'\n')) {
        if (linha.isEmpty() || linha.startsWith(u'#'))
            continue;
        const QStringList campos = linha.split(u'\t');
        const QString& codigo = campos[0];
        QString nome = campos.value(2);
        if (nome.isEmpty()) {
            const auto receita = receitas.find(codigo.mid(1) + ".00");
            nome = receita != receitas.end() && !receita->second.isEmpty() ? receita->second : codigo;
        }
        deducoes.AppendValues({codigo, nome, campos.value(1)});
    }
    return deducoes;
}

} // namespace

Table TiposTCE(const QString& tipo) {
    if (tipo == u"01")
        return ListaDeTipos(kConsignacoes);
    if (tipo == u"03")
        return ListaDeTipos(kOutrasExtras);
    if (tipo == u"02")
        return ListaDeTipos(kSubtiposDeRetencao);
    if (tipo == u"04")
        return ListaDeTipos(kTiposDeUnidade);
    return ListaDeTipos();
}

QString ArquivoDeMunicipios(const TDM& dm) {
    return dm.Config().Arquivo(Pasta::Tabelas, "MS_municipio_orgaos.XML");
}

Table OrgaosDoTCE(const QString& arquivo) {
    if (!QFileInfo::exists(arquivo))
        throw Error("Arquivo não encontrado: " + arquivo);
    const Table lidos = ReadDataPacket(ReadWholeFile(arquivo), QFileInfo(arquivo).fileName());
    Table orgaos({{"CODMUNICIPIO", FieldType::Integer},
                  {"MUNICIPIO", FieldType::Text, 100},
                  {"CODORGAO", FieldType::Text, 10},
                  {"ORGAO", FieldType::Text, 255},
                  {"TIPO", FieldType::Text, 255},
                  {"CODTIPOORGAO", FieldType::Text, 10}});
    for (const Row& lido : lidos)
        orgaos.AppendCopy(lido);
    return orgaos;
}

Table Municipios(const Table& orgaos) {
    Table municipios({{"CODMUNICIPIO", FieldType::Integer}, {"MUNICIPIO", FieldType::Text, 256}});
    for (const Row& orgao : orgaos) {
        if (!orgao.IsNull("CODMUNICIPIO") && !municipios.Find({{"CODMUNICIPIO", orgao["CODMUNICIPIO"]}}))
            municipios.AppendCopy(orgao);
    }
    municipios.Sort({"CODMUNICIPIO"});
    return municipios;
}

Table OrgaosDoMunicipio(const Table& orgaos, int codigoDoMunicipio) {
    return orgaos.Where([=](const Row& orgao) { return orgao.Int("CODMUNICIPIO") == codigoDoMunicipio; });
}

Table ReceitasDeTransferenciaTCE() {
    Table receitas({{"COD_TCE", FieldType::Text, 25}, {"NOMRE_TCE", FieldType::Text, 150}});
    for (const Tipo& receita : kReceitasDeTransferencia)
        receitas.AppendValues({QString::fromUtf8(receita.codigo), QString::fromUtf8(receita.descricao)});
    receitas.Sort({"COD_TCE"});
    return receitas;
}

Table DeducoesTCE(TDM& dm) {
    Table deducoes = ListaDeDeducoes();
    const int ano = dm.Exercicio();
    if (ano <= 2017) {
        for (const Deducao& deducao : kDeducoesAte2017) {
            deducoes.AppendValues(
                {QString::fromUtf8(deducao.codre), QString::fromUtf8(deducao.nomre), QString::fromUtf8(deducao.tipo)});
        }
        return deducoes;
    }
    if (ano < 2020)
        return DeducoesEmbutidas(dm, ano);
    for (const db::Row& linha : dm.ConexaoPCASP().Query(R"(
            SELECT CODRE, DESCRICAO, TIPO FROM TABRECEITA_DEPARA
            WHERE UF = 'MS' AND ANO <= :ano AND TIPO = 'A'
            ORDER BY CODRE)",
                                                        {{"ano", ano}})) {
        const QString codigo = linha.Text("CODRE").trimmed();
        const QString mostrado =
            codigo.mid(0, 5) + '.' + codigo.mid(5, 2) + '.' + codigo.mid(7, 1) + '.' + codigo.mid(8, 1);
        deducoes.AppendValues({mostrado, linha.Text("DESCRICAO"), linha.Text("TIPO")});
    }
    return deducoes;
}

bool DeducaoAnalitica(const Row& deducao) {
    return deducao.Text("TIPO") == u"A";
}

bool DeducaoComCodigo(const Row& deducao, const QString& digitado) {
    constexpr int kDigitos = 12;
    const QString codigo = deducao.Text("CODRE").trimmed();
    const QString padrao = digitado.leftJustified(kDigitos, u' ');
    if (codigo.size() != kDigitos || padrao.size() != kDigitos)
        return false;
    for (int posicao = 0; posicao < kDigitos; ++posicao) {
        if (padrao[posicao] != u' ' && padrao[posicao] != codigo[posicao])
            return false;
    }
    return true;
}

bool DeducaoComDescricao(const Row& deducao, const QString& digitado) {
    return deducao.Text("NOMRE").toUpper().contains(digitado.trimmed().toUpper());
}

} // namespace sicom
