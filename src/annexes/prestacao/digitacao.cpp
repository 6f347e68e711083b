#include "annexes/prestacao/digitacao.h"

#include "core/dm.h"
#include "platform/db/connection.h"
#include "platform/table/load_table.h"

namespace annexes {
namespace {

const CampoObrigatorio kMes{"MES", "Campo Mês Obrigatório!"};
const CampoObrigatorio kEntidade{"ENTIDADE", "Campo Entidade Obrigatório!"};

// The four groups' eight values, as the forms of VII and VIII caption them.
std::vector<CampoDigitado> ValoresDasContribuicoes() {
    static const std::vector<QByteArray> kLegendas = [] {
        const std::array<std::pair<const char*, const char*>, 4> grupos = {
            {{"ED", "Edu"}, {"SA", "Sau"}, {"FU", "Fun"}, {"DE", "Dem"}}};
        const std::array<const char*, 4> tipos = {"Saldo Ant.", "Liquidado", "Pago", "Saldo Dev."};
        std::vector<QByteArray> legendas;
        for (const auto& [prefixo, grupo] : grupos) {
            for (int valor = 1; valor <= 8; ++valor) {
                legendas.push_back(QString("%1_VALOR%2").arg(prefixo).arg(valor).toUtf8());
                legendas.push_back(
                    QString("%1 %2 (%3)")
                        .arg(tipos[static_cast<size_t>((valor - 1) % 4)], valor <= 4 ? "Patronal" : "Servidor", grupo)
                        .toUtf8());
            }
        }
        return legendas;
    }();
    std::vector<CampoDigitado> campos;
    for (size_t i = 0; i < kLegendas.size(); i += 2)
        campos.push_back({kLegendas[i].constData(), kLegendas[i + 1].constData(), Controle::Valor});
    return campos;
}

FormularioDigitado Contribuicoes(int item, const char* anexo, const char* tabela) {
    // Each entity's months in order, however late one of them was typed.
    FormularioDigitado formulario{item, anexo, tabela, true, {}, {kMes, kEntidade}, {}, {"ENTIDADE", "ANO", "MES"}};
    formulario.campos = {{"MES", "Mês", Controle::Mes}, {"ENTIDADE", "Entidade", Controle::Entidade}};
    formulario.grade = {{"ENTIDADE", "Entidade"}, {"MES", "Mês"}, {"ANO", "Ano"}};
    for (const CampoDigitado& valor : ValoresDasContribuicoes()) {
        formulario.campos.push_back(valor);
        formulario.grade.push_back({valor.campo, QString(valor.legenda)});
    }
    return formulario;
}

const std::vector<FormularioDigitado>& Formularios() {
    static const std::vector<FormularioDigitado> kFormularios = {
        Contribuicoes(6, "VII - RPPS", "TCEMT_ANX_VII"),
        Contribuicoes(7, "VIII - RGPS INSS", "TCEMT_ANX_VIII"),
        {21,
         "XXIV",
         "TCEMT_ANX_XXIV",
         false,
         {{"ENTIDADE", "Entidade", Controle::Entidade},
          {"LEI", "Lei", Controle::Texto, 20},
          {"DATA", "Data Lei", Controle::Data},
          {"VIGENCIA", "Vigência", Controle::Data},
          {"SEGMENTO", "Segmento", Controle::Texto, 50},
          {"VALOR", "Valor", Controle::Valor},
          {"TIPOBENEFICIO", "Tipo Benefício", Controle::Texto, 40},
          {"FINALIDADE", "Finalidade", Controle::Texto, 50}},
         {kEntidade,
          {"LEI", "Campo Lei Obrigatório!"},
          {"DATA", "Campo Data da Lei Obrigatório!"},
          {"VIGENCIA", "Campo Vigência Obrigatório!"},
          {"SEGMENTO", "Campo Segmento Obrigatório!"},
          {"VALOR", "Campo Valor Obrigatório!"},
          {"TIPOBENEFICIO", "Campo Tipo Benefício Obrigatório!"},
          {"FINALIDADE", "Campo Finalidade Obrigatório!"}},
         {{"ENTIDADE"}, {"LEI"}, {"DATA"}, {"VIGENCIA"}, {"VALOR"}}},
        {22,
         "XXV",
         "TCEMT_ANX_XXV",
         false,
         {{"ENTIDADE", "Entidade", Controle::Entidade},
          {"LEI", "Lei", Controle::Texto, 20},
          {"DATA", "Data Lei", Controle::Data},
          {"VIGENCIA", "Vigência", Controle::Data},
          {"EMPRESA", "Empresa Cadastrada", Controle::Texto, 60}},
         {kEntidade,
          {"LEI", "Campo Lei Obrigatório!"},
          {"DATA", "Campo Data da Lei Obrigatório!"},
          {"VIGENCIA", "Campo Vigência Obrigatório!"},
          {"EMPRESA", "Campo Entidade Obrigatório!"}},
         {{"ENTIDADE"}, {"LEI"}, {"DATA"}}},
        {26,
         "XXIX",
         "TCEMT_ANX_XXIX",
         false,
         {{"ENTIDADE", "Entidade", Controle::Entidade},
          {"DATA", "Data Proc.", Controle::Data},
          {"PROCESSO", "Processo", Controle::Texto, 20},
          {"RESPONSAVEL", "Responsável", Controle::Texto, 50},
          {"MOTIVO", "Motivo", Controle::Texto, 60}},
         {kEntidade,
          {"DATA", "Campo Data Obrigatório!"},
          {"PROCESSO", "Campo Processo Obrigatório!"},
          {"RESPONSAVEL", "Campo Responsável Obrigatório!"},
          {"MOTIVO", "Campo Motivo Obrigatório!"}},
         // Kept as the users know it: the reason under the responsible's title.
         {{"ENTIDADE", "Entidade"}, {"DATA", "Data"}, {"PROCESSO", "Processo"}, {"MOTIVO", "Responsável"}}},
        {27,
         "XXX",
         "TCEMT_ANX_XXX",
         true,
         {{"MES", "Mês", Controle::Mes},
          {"ENTIDADE", "Entidade", Controle::Entidade},
          {"PROCESSO", "Processo", Controle::Texto, 20},
          {"PERIODO", "Período das Contas", Controle::Texto, 40},
          {"MOTIVO", "Motivo", Controle::Texto, 60},
          {"RESPONSAVEL", "Responsável", Controle::Texto, 50},
          {"CPF", "CPF", Controle::Texto, 14},
          {"ENDRESP", "Endereço Responsável", Controle::Texto, 60},
          {"VALOR", "Valor ", Controle::Valor},
          {"PROCESSO_TCE", "Processo TCE", Controle::Texto, 20},
          {"CONCLUSAO", "Conclusão", Controle::Texto, 60}},
         {kMes,
          kEntidade,
          {"PROCESSO", "Campo Processo Obrigatório!"},
          {"PERIODO", "Campo Período das Contas Obrigatório!"},
          {"RESPONSAVEL", "Campo Responsável Obrigatório!"},
          {"CPF", "Campo CPF do Responsável Obrigatório!"}},
         {{"ENTIDADE", "Entidade"},
          {"MES", "Mês"},
          {"ANO", "Ano"},
          {"PROCESSO", "Processo"},
          {"PROCESSO_TCE", "Processo TCE/MT"}}},
        {28,
         "XXXI",
         "TCEMS_ANX_XXXI",
         true,
         {{"MES", "Mês", Controle::Mes},
          {"ENTIDADE", "Entidade", Controle::Entidade},
          {"VALOR_SERV_PRF", "Contrib. Servidores da Prefeitura", Controle::Valor},
          {"VALOR_SERV_CAM", "Contrib. Servidores da Câmara", Controle::Valor},
          {"VALOR_SERV_ADM", "Contrib. Serv. da Admin. Indireta", Controle::Valor},
          {"VALOR_PATR_PRF", "Contrib. Patronal da Prefeitura", Controle::Valor},
          {"VALOR_PATR_CAM", "Contrib. Patronal da Câmara", Controle::Valor},
          {"VALOR_PATR_ADM", "Contrib. Patron. Admin. Indireta", Controle::Valor},
          {"VALOR_INAT_PEN", "Contrib. Inativos e Pensionistas", Controle::Valor},
          {"VALOR_APLC_FIN", "Resultado de Aplic. Financeiras", Controle::Valor},
          {"VALOR_COMP_FIN", "Receb. Compensação Financeira", Controle::Valor},
          {"VALOR_MULT_JUR", "Recebimento de Multas e Juros", Controle::Valor},
          {"VALOR_OUTR_REC", "Outras Receitas", Controle::Valor},
          {"VALOR_TOTAL", "Valor Total", Controle::Valor}},
         {kMes, kEntidade},
         {{"ENTIDADE", "Ent."},
          {"MES", "Mês"},
          {"ANO", "Ano"},
          {"VALOR_SERV_PRF", "Contrib. Serv. Prefeitura"},
          {"VALOR_SERV_CAM", "Contrib. Serv. Câmara"},
          {"VALOR_SERV_ADM", "Contrib. Serv. Adm. Indireta"},
          {"VALOR_PATR_PRF", "Contrib. Patronal da Prefeitura"},
          {"VALOR_PATR_CAM", "Contrib. Patronal da Câmara"},
          {"VALOR_PATR_ADM", "Contrib. Patron. Admin. Indireta"},
          {"VALOR_INAT_PEN", "Contrib. Inativos e Pensionistas"},
          {"VALOR_APLC_FIN", "Resultado de Aplic. Financeiras"},
          {"VALOR_COMP_FIN", "Receb. Compensação Financeira"},
          {"VALOR_MULT_JUR", "Recebimento de Multas e Juros"},
          {"VALOR_OUTR_REC", "Outras Receitas"},
          {"VALOR_TOTAL", "Valor Total"}}},
        {29,
         "XXXII",
         "TCEMT_ANX_XXXII",
         true,
         {{"MES", "Mês", Controle::Mes},
          {"ENTIDADE", "Entidade", Controle::Entidade},
          {"VL_PROV", "Prov./Pensões", Controle::Valor},
          {"VL_OUTR", "Outros Ben.Prev.", Controle::Valor},
          {"VL_DADM", "Despesa Admin.", Controle::Valor},
          {"VL_DAPL", "Desp.Aplic.Finan.", Controle::Valor}},
         {kMes, kEntidade},
         {{"MES", "Mês"},
          {"ENTIDADE", "Ent."},
          {"ANO", "Ano"},
          {"VL_PROV", "Proventos e Pensões"},
          {"VL_OUTR", "Outros Ben.Previdenciários"},
          {"VL_DADM", "Despesas Admin."},
          {"VL_DAPL", "Desp.com Aplic. Financeira"}}},
        {30,
         "XXXIII",
         "TCEMT_ANX_XXXIII",
         true,
         {{"MES", "Mês", Controle::Mes},
          {"ENTIDADE", "Entidade", Controle::Entidade},
          {"VL_PREF", "Vlr. Prefeitura", Controle::Valor},
          {"VL_CAMA", "Vlr. Câmara", Controle::Valor},
          {"VL_ADMI", "Vlr. Admin. Ind.", Controle::Valor},
          {"VL_INAT", "Vlr. Inativos", Controle::Valor}},
         {kMes, kEntidade},
         {{"ENTIDADE", "Ent."},
          {"MES", "Mês"},
          {"ANO", "Ano"},
          {"VL_PREF", "Vlr. Prefeitura"},
          {"VL_CAMA", "Vlr. Câmara"},
          {"VL_ADMI", "Vlr. Admin. Indireta"},
          {"VL_INAT", "Vlr. Inativos e Pensionistas"}}},
        {31,
         "XXXIV",
         "TCEMT_ANX_XXXIV",
         true,
         {{"MES", "Mês", Controle::Mes},
          {"ENTIDADE", "Entidade", Controle::Entidade},
          {"AL_PATRONAL", "Alíq. Patronal", Controle::Valor},
          {"AL_SERVIDOR", "Alíq. Servidor", Controle::Valor},
          {"AL_INATIVOS", "Alíq. Inativos", Controle::Valor},
          {"AL_PENSIONI", "Alíq. Pensionista", Controle::Valor},
          {"FU_PATRONAL", "Fundamento Legal Patrontal", Controle::Texto, 60},
          {"FU_SERVIDOR", "Fundamento Legal Servidores", Controle::Texto, 60},
          {"FU_INATIVOS", "Fundamento Legal Inativos", Controle::Texto, 60},
          {"FU_PENSIONI", "Fundamento Legal Pensionistas", Controle::Texto, 60}},
         {kMes, kEntidade},
         {{"ENTIDADE", "Ent."},
          {"MES", "Mês"},
          {"ANO", "Ano"},
          {"AL_PATRONAL", "Alíq.Patronal"},
          {"AL_SERVIDOR", "Alíq.Servidor"},
          {"AL_INATIVOS", "Alíq.Inativo"},
          {"AL_PENSIONI", "Alíq.Pensionista"}}},
    };
    return kFormularios;
}

TextosDoCadastro TextosDosFormularios() {
    return {.semRegistros = "Não há Registros para Excluir!",
            .semRegistrosParaAlterar = "Não há Registros para Alterar!",
            .pergunta = "Deseja realmente Excluir o Registro?",
            .titulo = "Atenção",
            .sucesso = "",
            .gravado = "",
            .falhaAoGravar = "Erro ao Gravar o Registro!",
            .falhaAoExcluir = "Erro ao Excluir o Registro!",
            .incluir = "&Incluir",
            .fechar = "&Fechar",
            .avisaListaVazia = true};
}

// A row deleted from the configuration's list that the database refuses is told as a refused save.
TextosDoCadastro TextosDaConfiguracao() {
    TextosDoCadastro textos = TextosDosFormularios();
    textos.falhaAoExcluir = textos.falhaAoGravar;
    return textos;
}

} // namespace

const FormularioDigitado* FormularioDoItem(int item) {
    for (const FormularioDigitado& formulario : Formularios()) {
        if (formulario.item == item)
            return &formulario;
    }
    return nullptr;
}

QString MesComDoisDigitos(const QString& mes) {
    const QString digitos = mes.trimmed();
    bool numero = false;
    const int valor = digitos.toInt(&numero);
    return numero ? QString("%1").arg(valor, 2, 10, QChar('0')) : digitos;
}

namespace {

// XXXI's table numbers nothing: its rows take the next code as they are written.
constexpr int kItemQueSeNumera = 28;

SaveTarget DestinoDoFormulario(const FormularioDigitado& formulario) {
    SaveTarget destino{formulario.tabela, {"CODIGO"}};
    if (formulario.item == kItemQueSeNumera)
        destino.numbered = "CODIGO";
    return destino;
}

} // namespace

CadastroDigitado::CadastroDigitado(TDM& dm, const FormularioDigitado& formulario)
    : Cadastro(dm, DestinoDoFormulario(formulario), TextosDosFormularios()), formulario_(formulario) {}

NamedValues CadastroDigitado::Novo() const {
    NamedValues novo{{"CODIGO", 0}};
    if (formulario_.mensal)
        novo.push_back({"ANO", QString::number(Dm().Exercicio())});
    return novo;
}

// A month out of the year would be stored as typed, and annex VII carries its balances from month to month.
void CadastroDigitado::Valida(const Row& linha) const {
    ExigePreenchidos(linha, formulario_.obrigatorios);
    for (const CampoDigitado& campo : formulario_.campos) {
        if (campo.controle != Controle::Mes || !Preenchido(linha, campo.campo))
            continue;
        bool numero = false;
        const int mes = linha.Text(campo.campo).trimmed().toInt(&numero);
        Exige(numero && mes >= 1 && mes <= 12, campo.campo,
              QString("Campo %1 Inválido: informe um mês de 1 a 12.").arg(campo.legenda));
    }
}

Table CadastroDigitado::Consulta() const {
    std::vector<db::Sql> ordem;
    for (const char* coluna : formulario_.ordem)
        ordem.push_back(db::Sql::Name(coluna));
    ordem.push_back(db::Sql::Name("CODIGO"));
    return LoadTable(
        Dm().Conexao().Query("SELECT * FROM :tabela ORDER BY :ordem",
                             {{"tabela", db::Sql::Name(formulario_.tabela)}, {"ordem", db::Sql::Join(ordem, ", ")}}));
}

namespace {

QString TabelaDeConfiguracao(bool regimeProprio) {
    return regimeProprio ? "TCEMT_ANX_VII_CONFIG" : "TCEMT_ANX_VIII_CONFIG";
}

} // namespace

CadastroDeConfiguracao::CadastroDeConfiguracao(TDM& dm, bool regimeProprio)
    : Cadastro(dm, SaveTarget{TabelaDeConfiguracao(regimeProprio), {"EXERCICIO", "EMPRESA", "TIPO", "FICHA"}},
               TextosDaConfiguracao()),
      tabela_(TabelaDeConfiguracao(regimeProprio)) {}

NamedValues CadastroDeConfiguracao::Novo() const {
    return {{"EXERCICIO", QString::number(Dm().Exercicio())}, {"TIPO", 1}};
}

void CadastroDeConfiguracao::Valida(const Row& linha) const {
    ExigePreenchidos(
        linha, {{"EMPRESA", "Informe a Entidade para Gravação !"}, {"FICHA", "Informe a Ficha Extra para Gravação !"}});
}

Table CadastroDeConfiguracao::Consulta() const {
    return LoadTable(Dm().Conexao().Query("SELECT * FROM :tabela ORDER BY EMPRESA, TIPO, FICHA",
                                          {{"tabela", db::Sql::Name(tabela_)}}));
}

QStringList TiposDeSegurados() {
    return {"1-Educação", "2-Saúde", "3-Fundeb 60%", "4-Demais Segurados"};
}

QStringList CriteriosDoPreenchimento(bool regimeProprio) {
    const QString categoria =
        regimeProprio ? "1. Categoria da Despesa 3.1.91.13;" : "1. Categoria da Despesa 3.1.90.13;";
    QStringList linhas = {"Parte Patronal",
                          "==============",
                          "",
                          "EDUCAÇÃO",
                          "",
                          categoria,
                          "2. Ficha da Despesa com Função 12 - Educação;",
                          "3. Campo FONTE STN com _.001% ou _.111% ou _.120% ou _.121% ou _.122% ou _.123% ou _.124% "
                          "ou _.125% ou _.130% ou .140% ou _.150% ou _.190%",
                          "",
                          "SAÚDE",
                          "",
                          categoria,
                          "2. Ficha da Despesa com Função 10 - Saúde;",
                          "",
                          "FUNDEB 60%",
                          "",
                          categoria,
                          "2. Ficha da Despesa com Função 12 - Educação;",
                          "3. Campo FONTE STN com _.112% ou _.114% ou _.116.0060 ou _.117.0060",
                          "",
                          "DEMAIS SEGURADOS",
                          "",
                          categoria,
                          "2. Ficha da Despesa com Função diferente que 10 - Saúde ou 12 - Educação;",
                          "",
                          "",
                          "",
                          "Parte Servidor",
                          "==============",
                          "",
                          "1. Configurar Fichas Extras referente à EDUCAÇÃO,SAÚDE,FUNDEB 60% e DEMAIS SEGURADOS",
                          "2. Os montantes de valor retido e recolhido, é obtido pelas fichas configuradas no item "
                          "anterior.",
                          "   Para detalhes desses valores, emitir o razão da ficha extra, no período relacionado"};
    if (!regimeProprio)
        linhas << ""
               << "3. A apuração do saldo inicial das fichas extras é registrada para o mês 01";
    return linhas;
}

} // namespace annexes
