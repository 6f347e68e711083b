// The national-treasury source of 2019's table, and the OCA areas and sub-areas of a budget line.
#include "platform/db/connection.h"
#include "verification/verificacoes_cadastro.h"

namespace verification {
namespace {

struct AreaOCA {
    const char* funcao;
    std::initializer_list<const char*> subfuncoes; // empty: any that is not blank
    const char* codigo;
    const char* descricao;
};

// clang-format off
const AreaOCA kAreas[] = {
    {"04", {}, "1.10", "Atividades Administrativas"},
    {"08", {"243"}, "3.2", "Exploração Sexual"},
    {"08", {"243"}, "3.3", "Trabalho Infantil"},
    {"08", {"243", "244", "234"}, "3.4", "Assistência Social"},
    {"08", {"845"}, "3.5", "Transferência de Renda às Famílias"},
    {"08", {"571", "572", "573"}, "3.6", "Pesquisas"},
    {"10", {"301", "302", "306"}, "1.1", "Combate à Mortalidade na Infância e Materna"},
    {"10", {"301", "302", "306"}, "1.2", "Promoção da Saúde"},
    {"10", {"301", "302", "306"}, "1.3", "Desnutrição"},
    {"10", {"303"}, "1.6", "Suporte Profilático/Terapêutico"},
    {"10", {"302", "303"}, "1.7", "Combate a Doenças e Agravos"},
    {"10", {"304", "305"}, "1.8", "Combate ao HIV/AIDS"},
    {"10", {"304", "571", "572", "573"}, "1.9", "Pesquisas"},
    {"12", {"365", "243"}, "2.1", "Educação Infantil"},
    {"12", {"361"}, "2.2", "Ensino Fundamental"},
    {"12", {"362"}, "2.3", "Ensino Médio"},
    {"12", {"366"}, "2.4", "Alfabetização de Jovens e Adultos"},
    {"12", {"363", "367"}, "2.6", "Ações de Impossível Desagregação"},
    {"12", {"306", "845"}, "2.7", "Alimentação Escolar"},
    {"12", {"361", "362"}, "2.8", "Combate a Evasão Escolar"},
    {"12", {"361", "362", "785"}, "2.9", "Material Didático e Transporte Escolar"},
    {"12", {"128"}, "2.10", "Capacitação e Qualificação de Professores"},
    {"12", {"571", "572", "573"}, "2.13", "Pesquisas"},
    {"13", {"392"}, "2.11", "Difusão Cultural"},
    {"14", {"421", "422", "243", "846"}, "3.1", "Sistema de Garantias de Direitos"},
    {"14", {"571", "572", "573"}, "3.6", "Pesquisas"},
    {"16", {"481", "482"}, "1.5", "Habitação"},
    {"17", {"511", "512"}, "1.4", "Saneamento"},
    {"27", {}, "2.12", "Desporto e Lazer"},
};

struct SubAreaOCA {
    const char* area;
    const char* codigo;
    const char* descricao;
};

constexpr SubAreaOCA kSubAreas[] = {
    {"1.4", "1.4.1", "Abastecimento de Água"},
    {"1.4", "1.4.2", "Esgotamento Sanitário"},
    {"1.4", "1.4.3", "Coleta de Lixo"},
    {"1.4", "1.4.4", "Saneamento"},
    {"2.1", "2.1.1", "Creche"},
    {"2.1", "2.1.2", "Educação Pré-Escolar"},
    {"2.2", "2.2.1", "Ensino Fundamental"},
    {"2.2", "2.2.2", "FUNDEF"},
    {"3.1", "3.1.1", "Defesa dos Direitos das Crianças e Adolescentes"},
    {"3.1", "3.1.2", "Criança/Adolescente em Conflito com a Lei"},
    {"3.1", "3.1.3", "Conselhos Tutelares"},
    {"3.3", "3.3.1", "Erradicação do Trabalho Infantil"},
    {"3.3", "3.3.2", "Qualificação e Capacitação Profissional"},
    {"3.3", "3.3.3", "Educação Profissional"},
    {"3.4", "3.4.1", "Assistência à Criança e ao Adolescente"},
    {"3.4", "3.4.2", "Assistência Comunitária"},
    {"3.4", "3.4.3", "Geração de Renda"},
};
// clang-format on

// "D" gives the display text, "V" the code, anything else nothing.
void Acrescenta(QStringList& lista, const QString& tp, const char* codigo, const char* descricao) {
    QString item;
    if (tp == u"D")
        item = QString(codigo) + " - " + descricao;
    else if (tp == u"V")
        item = codigo;
    if (!item.isEmpty() && !lista.contains(item))
        lista << item;
}

} // namespace

QString TVerificacoesCadastro::RETORNA_FONTE_STN(const QString& fonteStn) const {
    if (!fontesStn_) {
        fontesStn_ = QStringList();
        for (const db::Row& linha : Conexao().Query("SELECT FONTE_STN FROM FONTE_STN ORDER BY FONTE_STN"))
            fontesStn_->append(linha.Text("FONTE_STN"));
    }
    if (fonteStn.trimmed().isEmpty() || Exercicio() != 2019)
        return fonteStn;
    const QString chave = fonteStn + ".0000";
    return fontesStn_->contains(chave) ? chave : QString();
}

QStringList TVerificacoesCadastro::CarregaComboarea_OCA(const QString& funcao, const QString& subFuncao,
                                                        const QString& tp, bool) const {
    QStringList lista;
    if (funcao.trimmed().isEmpty() || subFuncao.trimmed().isEmpty())
        return lista;
    for (const AreaOCA& area : kAreas) {
        const bool admite = area.subfuncoes.size() == 0 ||
                            std::ranges::any_of(area.subfuncoes, [&](const char* s) { return subFuncao == s; });
        if (funcao == QLatin1String(area.funcao) && admite)
            Acrescenta(lista, tp, area.codigo, area.descricao);
    }
    return lista;
}

QStringList TVerificacoesCadastro::CarregaComboSubArea_OCA(const QString& area, const QString& tp, bool) const {
    QStringList lista;
    if (area.trimmed().isEmpty())
        return lista;
    for (const SubAreaOCA& subArea : kSubAreas) {
        if (area == QLatin1String(subArea.area))
            Acrescenta(lista, tp, subArea.codigo, subArea.descricao);
    }
    return lista;
}

} // namespace verification
