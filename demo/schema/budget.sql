-- The budget law, the sheets on which it is executed, and their changes.

-- Number, dates and margins of the budget law; one row.
CREATE TABLE PARAMORC (
    TAMORGAO           INTEGER,
    LEI                VARCHAR(8),
    DTLEI              DATE,
    PERCE              NUMERIC(15,2),
    IMPRIME_LEIDATA    VARCHAR(1),
    IMPTRANSPARECIA    VARCHAR(1),
    IMPRIMEVINC        VARCHAR(1),
    EXIBIRFONRO        VARCHAR(1),
    DIA                VARCHAR(2),
    DECABERTURA        VARCHAR(8),
    DECDESEMBOLSO      VARCHAR(8),
    ARTIGO             VARCHAR(8),
    DATAABERTURA       TIMESTAMP,
    DATADESEMBOLSO     TIMESTAMP,
    PORCENTO           NUMERIC(15,2),
    ORG                VARCHAR(1),
    UNIDADE            VARCHAR(1),
    PROGRAMA           VARCHAR(1),
    DOTACAO            VARCHAR(1),
    EXECUCAO           VARCHAR(1),
    INDICE             DOUBLE PRECISION,
    DTPUBLICACAO       DATE,
    DTVIGENCIA         DATE,
    DTPUBLICACAO_LDO   DATE,
    DTVIGENCIA_LDO     DATE,
    DTPUBLICACAO_PPA   DATE,
    DTVIGENCIA_PPA     DATE,
    LEI_LDO            VARCHAR(20),
    LEI_PPA            VARCHAR(20),
    TIPOLOA            INTEGER,
    TIPOLDO            INTEGER,
    TIPOPPA            INTEGER,
    VINGRUPO_SUS       VARCHAR(3),
    VINCODIGO_SUS      VARCHAR(3),
    STN_ANX16_TIPO     VARCHAR(1),
    INTEGRA_LDO        VARCHAR(1),
    EMPENHADOSTN       VARCHAR(1),
    ANX_DP_ELEMENTO_34 VARCHAR(1),
    EXPORTLRF          VARCHAR(1),
    EMPENHADOSPR       VARCHAR(1),
    PERCOPCREDARO      NUMERIC(15,2),
    PERCOPCREDINT      NUMERIC(15,2),
    TIPOPUB_LOA        VARCHAR(2),
    LOCAL_PUBLICACAO   VARCHAR(300)
);

-- How much supplementation a law allows.
CREATE TABLE AUTORCAM (
    LEI           VARCHAR(20),
    AUTPERC       NUMERIC(15,2),
    LEI_ORCAMENTO VARCHAR(1)
);

-- Appropriations as voted.
CREATE TABLE DESORC (
    FICHA      INTEGER NOT NULL,
    FONINDUSO  INTEGER,
    FONGRUPO   VARCHAR(3),
    FONCODIGO  VARCHAR(4),
    FONRO      BIGINT,
    VINGRUPO   VARCHAR(3),
    VINCODIGO  VARCHAR(3),
    DOTAC      NUMERIC(15,2),
    ESFERA     INTEGER,
    EMPRESA    INTEGER,
    PODER      VARCHAR(2),
    ORGAO      VARCHAR(3),
    FUNCAO     VARCHAR(2),
    SUBFUNCAO  VARCHAR(3),
    PROGRAMA   VARCHAR(4),
    PROJATIV   VARCHAR(4),
    ACAO       VARCHAR(4),
    CFPRO      VARCHAR(21),
    CATEGORIA  VARCHAR(1),
    GRUPO      VARCHAR(1),
    MODALIDADE VARCHAR(2),
    ELEMENTO   VARCHAR(2),
    DESDOBRO   VARCHAR(2),
    UNIDADE    VARCHAR(2),
    PRIMARY KEY (FICHA)
);

-- Revenue as forecast by the law; deductions are negative.
CREATE TABLE RECORC (
    FICHA          INTEGER NOT NULL,
    CODRE          VARCHAR(25),
    CONTR_VARIACAO VARCHAR(1),
    FONINDUSO      INTEGER,
    FONGRUPO       VARCHAR(3),
    FONCODIGO      VARCHAR(4),
    FONRO          BIGINT,
    VINGRUPO       VARCHAR(3),
    VINCODIGO      VARCHAR(3),
    EMPRESA        INTEGER,
    TOTOR          NUMERIC(15,2),
    FONTE_STN      VARCHAR(10),
    TIPOLEGIS      VARCHAR(50),
    LEGIS          VARCHAR(250),
    DTLEGIS        DATE,
    PODERREC       VARCHAR(2),
    ORGAOREC       VARCHAR(3),
    UNIDADEREC     VARCHAR(2),
    PRIMARY KEY (FICHA)
);
CREATE INDEX RECORC_CODRE ON RECORC (CODRE);

-- The forecast deduction (CODRE_REF) from each revenue sheet.
CREATE TABLE RECORC_DEDUCOES (
    CODRE     VARCHAR(25),
    CODRE_REF VARCHAR(25),
    FICHA     INTEGER,
    VINGRUPO  VARCHAR(3),
    VINCODIGO VARCHAR(3),
    VALOR     NUMERIC(15,2),
    MODULO    VARCHAR(1),
    COD_TCE   VARCHAR(25),
    UNIQUE (FICHA, CODRE_REF)
);

-- A revenue code's forecast, month by month.
CREATE TABLE PREREC (
    CODRE      VARCHAR(25) NOT NULL,
    VJANEIRO   NUMERIC(15,2),
    VFEVEREIRO NUMERIC(15,2),
    VMARCO     NUMERIC(15,2),
    VABRIL     NUMERIC(15,2),
    VMAIO      NUMERIC(15,2),
    VJUNHO     NUMERIC(15,2),
    VJULHO     NUMERIC(15,2),
    VAGOSTO    NUMERIC(15,2),
    VSETEMBRO  NUMERIC(15,2),
    VOUTUBRO   NUMERIC(15,2),
    VNOVEMBRO  NUMERIC(15,2),
    VDEZEMBRO  NUMERIC(15,2),
    PRIMARY KEY (CODRE)
);

-- Expense of earlier years, by group.
CREATE TABLE EVDES (
    CATEGORIA VARCHAR(1) NOT NULL,
    GRUPO     VARCHAR(1) NOT NULL,
    ANO       INTEGER NOT NULL,
    TOTAL     NUMERIC(15,2),
    PRIMARY KEY (CATEGORIA, GRUPO, ANO)
);

-- Revenue of earlier years, by code.
CREATE TABLE EVREC (
    CODRE VARCHAR(11) NOT NULL,
    ANO   INTEGER NOT NULL,
    TOTAL NUMERIC(15,2),
    PRIMARY KEY (CODRE, ANO)
);

-- Expense sheets in execution: the twins of DESORC, and the extra-budget ones (EXTRA = 'S').
CREATE TABLE DESDIS (
    FICHA       INTEGER NOT NULL,
    EMPRESA     INTEGER,
    EXTRA       VARCHAR(1),
    FICHA_EXTRA INTEGER,
    BALCO       VARCHAR(6),
    FUNCAO      VARCHAR(2),
    CODLO       VARCHAR(8),
    CFPRO       VARCHAR(21),
    CATEC       VARCHAR(12),
    PODER       VARCHAR(2),
    ORGAO       VARCHAR(3),
    UNIDADE     VARCHAR(2),
    PROJATIV    VARCHAR(4),
    ACAO        VARCHAR(4),
    DOTAC       NUMERIC(15,2),
    TIPOORC     VARCHAR(2),
    FONINDUSO   INTEGER,
    FONGRUPO    VARCHAR(3),
    FONCODIGO   VARCHAR(4),
    FONRO       BIGINT,
    VINGRUPO    VARCHAR(3),
    VINCODIGO   VARCHAR(3),
    FONTE_STN   VARCHAR(10),
    SUBFUNCAO   VARCHAR(3),
    PROGRAMA    VARCHAR(4),
    CATEGORIA   VARCHAR(1),
    GRUPO       VARCHAR(1),
    MODALIDADE  VARCHAR(2),
    ELEMENTO    VARCHAR(2),
    CREDITO     VARCHAR(2),
    ESPECIAL    VARCHAR(1),
    ESFERA      INTEGER,
    DESDOBRO    VARCHAR(2),
    RPROC       VARCHAR(1),
    TIPO        VARCHAR(2),
    CATEC_STN   VARCHAR(12),
    TIPO_MSC    VARCHAR(2),
    TIPO_ZUVA   VARCHAR(2),
    PRIMARY KEY (FICHA)
);

-- Revenue sheets in execution: the twins of RECORC, and the extra-budget ones (EXTRA = 'S').
CREATE TABLE RECDIS (
    FICHA          INTEGER NOT NULL,
    CODRE          VARCHAR(25),
    EMPRESA        INTEGER,
    EXTRA          VARCHAR(1),
    FICHA_EXTRA    INTEGER,
    BALCO          VARCHAR(6),
    BALCO_TCE      VARCHAR(21),
    CONTR_VARIACAO VARCHAR(1),
    FONINDUSO      INTEGER,
    FONGRUPO       VARCHAR(3),
    FONCODIGO      VARCHAR(4),
    FONRO          BIGINT,
    VINGRUPO       VARCHAR(3),
    VINCODIGO      VARCHAR(3),
    FONTE_STN      VARCHAR(10),
    TOTOR          NUMERIC(15,2),
    COMPFR_STN     VARCHAR(4),
    TIPO           VARCHAR(2),
    CODLOREC       VARCHAR(8),
    PODERREC       VARCHAR(2),
    ORGAOREC       VARCHAR(3),
    UNIDADEREC     VARCHAR(2),
    PRIMARY KEY (FICHA)
);
CREATE INDEX RECDIS_CODRE ON RECDIS (CODRE);

-- Decrees that change the budget.
CREATE TABLE CADDECRETO (
    DECRETO    INTEGER NOT NULL,
    DECRETONUM VARCHAR(10),
    LEI        VARCHAR(10),
    DTLEI      DATE,
    DATAPUB    DATE,
    DTLAN      DATE,
    HISTORICO  VARCHAR(255),
    TIPO_MS    INTEGER,
    PRIMARY KEY (DECRETO)
);

-- Credits (positive) and reductions (negative) of an expense sheet.
CREATE TABLE DESALD (
    FICHA      INTEGER,
    DECRETO    INTEGER,
    DTLAN      DATE,
    VALOR      NUMERIC(15,2),
    IE         INTEGER,
    NLANC      INTEGER NOT NULL,
    EXCECAO    VARCHAR(1),
    REAB_SALDO VARCHAR(1),
    PRIMARY KEY (NLANC)
);
CREATE INDEX DESALD_FICHA ON DESALD (FICHA);

-- Changes to a revenue sheet's forecast.
CREATE TABLE RECALP (
    FICHA       INTEGER,
    VALOR       NUMERIC(15,2),
    DTLAN       DATE,
    FICHA_DEDUZ INTEGER
);
CREATE INDEX RECALP_FICHA ON RECALP (FICHA);

-- Amounts set aside on an expense sheet.
CREATE TABLE RESERVA (
    FICHA INTEGER,
    DATA  DATE,
    VALOR NUMERIC(15,2)
);
