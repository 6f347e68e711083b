#include "app/screens.h"

#include "annexes/ui/frm_anexos.h"
#include "general_balance/ui/frm_bgms.h"
#include "op_fr/ui/fiscalizacao_receita.h"
#include "op_fr/ui/notas_explicativas.h"
#include "op_fr/ui/orcamento_programa.h"
#include "sicom/generation/ui/frm_gera_sicom.h"
#include "sicom/settings/configuracoes/ui/frm_config.h"
#include "sicom/settings/contratos/ui/frm_config_contratos.h"
#include "sicom/settings/registros/ui/frm_registros.h"
#include "sicom/settings/sequencial/ui/frm_num_contabil.h"

std::vector<ItemDoMenu> ItensDoMenu() {
    using enum GrupoDoMenu;
    return {
        {Sicom, "Gerar TXT", ui::Icon::Document, Abertura::Filha, sicom::TFormGeracaoFactory::GetInstanciaForm},
        {Sicom, "Configurações", ui::Icon::Settings, Abertura::Filha, Cria<sicom::TFrmConfig>},
        {Sicom, "Config. de Contratos", ui::Icon::Edit, Abertura::Filha, Cria<sicom::TFrmConfigContratos>},
        {Sicom, "Acerto Seq.Contábil", ui::Icon::Sequence, Abertura::Modal, Cria<sicom::TFrmNumContabil>},
        {Sicom, "Complemento LRF", ui::Icon::Table, Abertura::Modal, Cria<sicom::TFrmDCL>},
        {Sicom, "Cadastro Dívida", ui::Icon::Money, Abertura::Modal, Cria<sicom::TFrmDIC>, "Dívida Consolidada"},
        {Sicom, "Movimentação da Dívida", ui::Icon::Money, Abertura::Modal, Cria<sicom::TFrmDicDetalhe>,
         "Dívida Consolidada"},
        {Sicom, "Anexos", ui::Icon::Print, Abertura::Filha, Cria<annexes::TFrmAnexos>},
        {OrcamentoPrograma, "Gerar XML", ui::Icon::Xml, Abertura::Filha, Cria<op_fr::TFrmOrcamentoPrograma>},
        {OrcamentoPrograma, "Notas explicativas", ui::Icon::Note, Abertura::Filha, Cria<op_fr::TFrmNotaExplicativaOP>},
        {BalancoGeral, "Balanço Geral", ui::Icon::Xml, Abertura::Filha, Cria<general_balance::ui::TFrmBGMS>},
        {FiscalizacaoReceita, "Gerar XML", ui::Icon::Xml, Abertura::Filha, Cria<op_fr::TfrmFiscalizacaoReceita>},
    };
}
