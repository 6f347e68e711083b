// RPL: who answered for each phase of the month's bidding processes, and who sat on their committees.

#include "core/util/text.h"
#include "sicom/writers/escritores.h"
#include "sicom/writers/licitacoes/processos.h"

namespace sicom {
namespace {

using namespace licitacoes;

const QString kNaComissao = "Verifque o cadastro da comissão do processo licitatório e informe ";

// The court's validator reports them under this name, whatever the month.
const Verificacao kSemEscolaridade{"M.RPL.0001",
                                   "Escolaridade do membro da comissão não informado ou inválida!",
                                   "A escolaridade dos membros da comissão é obrigatório para o SICOM.",
                                   kNaComissao + "a escolaridade para todos os membros.\r\rProc. Licitatório: "
                                                 "%1/%2\rCódigo da comissão: %3\rNome do membro: %4",
                                   TipoErro::Erro,
                                   false,
                                   "RPL.TXT"};
const Verificacao kMembroSemCpf{"M.RPL.0002",
                                "CPF do membro da comissão não informado.",
                                "Proc. Licitatório: %1/%2\rNome do membro: %4",
                                kNaComissao + "o documento corretamente.",
                                TipoErro::Erro,
                                false,
                                "RPL.TXT"};

QString Escolaridade(const QString& texto) {
    static const char* const kNiveis[] = {
        "fundamental - incompleto",
        "fundamental - completo",
        "médio - incompleto",
        "médio - completo",
        "superior - incompleto",
        "superior - completo",
        "pós-graduação (lato senso) - incompleto",
        "pós-graduação (lato senso) - completo",
        "pós-graduação (stricto sensu, nível mestrado) - incompleto",
        "pós-graduação (stricto sensu, nível mestrado) - completo",
        "pós-graduação (stricto sensu, nível doutor) - incompleto",
        "pós-graduação (stricto sensu, nível doutor) - completo",
    };
    const QString minusculo = texto.toLower();
    for (int nivel = 0; nivel < static_cast<int>(std::size(kNiveis)); ++nivel)
        if (minusculo.endsWith(QString::fromUtf8(kNiveis[nivel])))
            return StrZero(nivel + 1, 2);
    return {};
}

int Atribuicao(const QString& cargo) {
    static const std::pair<const char*, int> kAtribuicoes[] = {
        {"Leiloeiro", 1},          {"Membro", 2},    {"Presidente", 3}, {"Secretario", 4},
        {"Servidor Designado", 5}, {"Pregoeiro", 6},
    };
    for (const auto& [nome, codigo] : kAtribuicoes)
        if (cargo == QString::fromUtf8(nome))
            return codigo;
    return 2;
}

int NaturezaDoCargo(const QString& tipo) {
    static const std::pair<const char*, int> kNaturezas[] = {
        {"Servidor Efetivo", 1}, {"Emprego Temporário", 2}, {"Cargo Comissão", 3}, {"Agente Político", 5}};
    for (const auto& [nome, codigo] : kNaturezas)
        if (tipo == QString::fromUtf8(nome))
            return codigo;
    return 6;
}

void EscreveResponsavel(Arquivo& arquivo, const Processo& processo, const Responsavel& responsavel) {
    const Pessoa& pessoa = *responsavel.pessoa;
    arquivo.EscreveLinha(10, {
                                 processo.Chave(processo.unidadeDaEntidade),
                                 N(1, responsavel.tipo),
                                 N(11, pessoa.documento),
                                 S(100, pessoa.nome),
                                 S(50, pessoa.cargo),
                                 S(50, pessoa.endereco.logradouro),
                                 S(20, pessoa.endereco.bairro),
                                 S(20, pessoa.endereco.cidade),
                                 S(2, pessoa.endereco.uf),
                                 N(8, pessoa.endereco.cep), // Here the postcode is a number.
                                 N(12, pessoa.endereco.telefone),
                                 S(78, pessoa.endereco.email),
                                 N(2, "04"), // Whatever the register says.
                                 Brancos(15),
                             });
}

void EscreveMembro(Arquivo& arquivo, const Processo& processo, const Membro& membro, const Endereco& entidade) {
    const QStringList dados = {processo.numero, QString::number(processo.ano), QString::number(membro.comissao),
                               membro.nome};
    const QString escolaridade = Escolaridade(membro.escolaridade);
    if (escolaridade.isEmpty())
        arquivo.RegistraErro(kSemEscolaridade, dados);
    if (EmBranco(membro.cpf))
        arquivo.RegistraErro(kMembroSemCpf, dados);
    arquivo.EscreveLinha(20, {
                                 processo.Chave(processo.unidadeDaEntidade),
                                 N(1, membro.tipoDaComissao == "P" ? 2 : 1),
                                 N(1, Atribuicao(membro.atribuicao)),
                                 N(11, membro.cpf),
                                 N(1, 1),
                                 N(8, membro.portaria),
                                 DSBarra(membro.nomeacao),
                                 DSBarra(membro.inicio),
                                 DSBarra(membro.fim),
                                 S(80, membro.nome),
                                 S(50, membro.cargo),
                                 N(1, NaturezaDoCargo(membro.naturezaDoCargo)),
                                 entidade.Campos(),
                                 N(2, escolaridade),
                             });
}

} // namespace

void GeraRPL(Remessa& remessa, Arquivo& arquivo) {
    const Processos& processos = remessa.Compartilhado<Processos>();
    const std::vector<const Processo*> doMes =
        processos.Escolhe(arquivo, &Processo::LicitadoNaEntidade,
                          [](const Processo& p) { return p.responsaveis.size() + p.membros.size(); });

    // The court's reader takes every member of the month under the first responsible it meets.
    bool membrosEscritos = false;
    for (const Processo* processo : doMes) {
        for (const Responsavel& responsavel : processo->responsaveis) {
            if (!responsavel.pessoa->EhPessoaFisica())
                continue;
            EscreveResponsavel(arquivo, *processo, responsavel);
            if (std::exchange(membrosEscritos, true))
                continue;
            for (const Processo* comComissao : doMes)
                for (const Membro& membro : comComissao->membros)
                    EscreveMembro(arquivo, *comComissao, membro, processos.DaEntidade());
        }
    }
}

} // namespace sicom
