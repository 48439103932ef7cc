-- The objects of the business database that Korvale relies on, in plain T-SQL.
-- Columns that Korvale does not read are nullable or have defaults.

create table dbo.tSV_SysUpgradeTimeLog (
    anQId int identity(1, 1) primary key,
    anBuildNo int not null,
    adStartDate datetime null
)

-- One row.
create table dbo.tSV_SysParam (
    acOurCompany varchar(30) null,
    acAutoDateCtrlOnEntry char(1) not null default 'F',
    adAuthorDateIn datetime null
)

create table dbo.tTK_SetSubj (
    acSubject varchar(30) not null primary key,
    acName varchar(255) null,
    acCode varchar(20) null, -- the tax number
    anUserIns int null,
    adTimeIns datetime null,
    anUserChg int null,
    adTimeChg datetime null,
    anQId int identity(1, 1)
)

create table dbo.tSV_SetDocType (
    acDocType char(4) not null primary key,
    acName varchar(255) null,
    acWorkPlace varchar(20) null,
    acFiscalDevice varchar(20) null,
    anUserIns int null,
    adTimeIns datetime null,
    anUserChg int null,
    adTimeChg datetime null,
    anQId int identity(1, 1)
)

-- A document may have several rows.
create table dbo.tTK_MoveFiscalisation (
    acKey char(13) not null,
    anFiscalNumber int null,
    anQId int identity(1, 1)
)

create index iTK_MoveFiscalisation_acKey on dbo.tTK_MoveFiscalisation (acKey)

create table dbo.tSV_Certificates (
    anQId int identity(1, 1) primary key,
    anGroup int null,
    anGroupSub int null,
    anUserId int null, -- NULL: shared by all users
    acCertificate varbinary(max) null,
    acInfo varchar(1000) null, -- the enciphered pass phrase
    acState char(1) null
)

create table dbo.tSV_SetSkinsProgram (
    anQId int identity(1, 1) primary key,
    acName varchar(100) null,
    acVersion varchar(10) null,
    acStream varbinary(max) null,
    anLinkId int null
)

create table dbo.tSV_UserSetting (
    acUserId varchar(50) null,
    acType char(1) null,
    acKey varchar(100) null,
    acKey1 nvarchar(255) null,
    acValue nvarchar(max) null,
    anQId int identity(1, 1)
)

create table dbo.tSV_SysIndex (
    acTableName varchar(128) not null,
    acFieldSName varchar(255) null, -- the key's fields, separated by ";"
    acIxPrimary char(1) not null default 'F',
    acIxUnique char(1) not null default 'F',
    anSeqNo int not null default 0
)
GO

-- The tables that have changed, which the dataset cache polls.
create table dbo.tSV_TableChgLog (
    acTableName varchar(128) not null,
    adTimeChg datetime not null default getdate()
)
GO

create procedure dbo.pSV_TableChgLogChk @p_nSecondsPassed int, @p_cChanged varchar(8000) output
as
    set @p_cChanged = ''
    select @p_cChanged = @p_cChanged + case when @p_cChanged = '' then '' else ',' end + acTableName
    from dbo.tSV_TableChgLog
    where adTimeChg >= dateadd(second, -@p_nSecondsPassed, getdate())
GO

-- The master tables beside the subjects, and the procedures that change their keys.
create table dbo.tLU_Prsn (acWorker varchar(30) not null primary key)
create table dbo.tTK_SetAccount (acAcct varchar(13) not null primary key)
create table dbo.tTK_CostDrv (acCostDrv varchar(16) not null primary key)
create table dbo.tTK_SetCurrency (acCurrency char(3) not null primary key)

create table dbo.tSV_SysKeyProc (
    acTableName varchar(128) not null,
    acFieldName varchar(128) not null,
    acProcName varchar(128) null
)

insert dbo.tSV_SysKeyProc values
    ('tTK_SetSubj', 'acSubject', 'pTK_SetSubj_01'),
    ('tLU_Prsn', 'acWorker', 'pLU_Prsn_01'),
    ('tTK_SetAccount', 'acAcct', 'pTK_SetAccount_01'),
    ('tTK_CostDrv', 'acCostDrv', 'pTK_CostDrv_01'),
    ('tTK_SetCurrency', 'acCurrency', 'pTK_SetCurrency_01'),
    ('tSV_SetDocType', 'acDocType', null)

-- The flags that each connection has raised for the triggers.
create table dbo.tSV_SysConInfo (
    anSpid int not null,
    anFlag int not null
)
GO

create function dbo.fSV_GetPksFieldsAndProc (@p_cTable varchar(128)) returns table
as
    return select acFieldName, acProcName from dbo.tSV_SysKeyProc where acTableName = @p_cTable
GO

create procedure dbo.pSV_SysSetConInfoRC @p_nFlag int, @p_nValue int
as
    delete dbo.tSV_SysConInfo where anSpid = @@spid and anFlag = @p_nFlag
    if @p_nValue <> 0
        insert dbo.tSV_SysConInfo values (@@spid, @p_nFlag)
GO

create procedure dbo.pTK_SetSubj_01 @p_acSubject varchar(30), @p_acSubject_NEW varchar(30)
as
    update dbo.tTK_SetSubj set acSubject = @p_acSubject_NEW where acSubject = @p_acSubject
GO

create procedure dbo.pLU_Prsn_01 @p_acWorker varchar(30), @p_acWorker_NEW varchar(30)
as
    update dbo.tLU_Prsn set acWorker = @p_acWorker_NEW where acWorker = @p_acWorker
GO

create procedure dbo.pTK_SetAccount_01 @p_acAcct varchar(13), @p_acAcct_NEW varchar(13)
as
    update dbo.tTK_SetAccount set acAcct = @p_acAcct_NEW where acAcct = @p_acAcct
GO

create procedure dbo.pTK_CostDrv_01 @p_acCostDrv varchar(16), @p_acCostDrv_NEW varchar(16)
as
    update dbo.tTK_CostDrv set acCostDrv = @p_acCostDrv_NEW where acCostDrv = @p_acCostDrv
GO

create procedure dbo.pTK_SetCurrency_01 @p_acCurrency char(3), @p_acCurrency_NEW char(3)
as
    update dbo.tTK_SetCurrency set acCurrency = @p_acCurrency_NEW where acCurrency = @p_acCurrency
GO

-- The buttons that the diagnostic logger reports.
create table dbo.tSY_SkinButtons (
    acPath nvarchar(1000) null,
    acName nvarchar(255) null,
    acClassName nvarchar(255) null,
    acOwnerName nvarchar(255) null,
    acOwnerClassName nvarchar(255) null,
    anWidth int null,
    anHeight int null,
    acCaption nvarchar(255) null,
    anWidthCaption int null,
    acDepartment nvarchar(20) null
)
GO

create procedure dbo.pSY_LogSkinButtons @p_cPath nvarchar(1000), @p_cName nvarchar(255), @p_cClassName nvarchar(255),
    @p_cOwnerName nvarchar(255), @p_cOwnerClassName nvarchar(255), @p_nWidth int, @p_nHeight int,
    @p_cCaption nvarchar(255), @p_nWidthCaption int, @p_cDepartment nvarchar(20)
as
    insert dbo.tSY_SkinButtons values (@p_cPath, @p_cName, @p_cClassName, @p_cOwnerName, @p_cOwnerClassName,
        @p_nWidth, @p_nHeight, @p_cCaption, @p_nWidthCaption, @p_cDepartment)
GO
