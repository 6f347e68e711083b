// The writers of the court's files. Each reads the books through the Remessa and writes its records to the open
// Arquivo; the run names, opens and closes the file.
#pragma once

#include "sicom/generation/arquivo.h"
#include "sicom/generation/catalogo.h"
#include "sicom/generation/remessa.h"

namespace sicom {

// identificacao/
Escritor GeraIDE, GeraORGAO, GeraISI, GeraUOC;

// anuais/
Escritor GeraIDE_LOA, GeraORGAO_LOA, GeraUOC_LOA, GeraISI_LOA, GeraLPP_LOA, GeraPRO_LOA, GeraAMP_LOA, GeraLDO_LOA,
    GeraLOC_LOA, GeraREC_LOA, GeraDSP_LOA;

// despesa/
Escritor GeraEMP, GeraANL, GeraLQD, GeraALQ, GeraOPS, GeraAOP, GeraRSP, GeraEFP, GeraAOC;

// tesouraria/
Escritor GeraREC, GeraARE, GeraEXT, GeraAEX, GeraCTB, GeraTRB, GeraTFR, GeraDFR;

// contabilidade/
Escritor GeraPCT, GeraLNC;

// contratos/
Escritor GeraCOB, GeraEOC, GeraCON;

// frota/
Escritor GeraCVC, GeraECL;

// licitacoes/
Escritor GeraABL, GeraRPL, GeraHBL, GeraJGL, GeraHML, GeraPRL, GeraARP, GeraDSI;

// complementos/
Escritor GeraDIC, GeraDCL, GeraPAR, GeraAAL, GeraDMR;

} // namespace sicom
