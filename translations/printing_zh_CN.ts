<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ConfigPrintout</name>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>&lt;Disabled&gt;</source>
        <translation>&lt;无效&gt;</translation>
    </message>
    <message>
        <source>VRN4750A for windows.</source>
        <translation>VRN4750A 视窗软件</translation>
    </message>
    <message>
        <source>Page 1 of 3.</source>
        <translation>第1页 共3页</translation>
    </message>
    <message>
        <source>Page 2 of 3 </source>
        <translation>第2页 共3页</translation>
    </message>
    <message>
        <source>Page 3 of 3 .</source>
        <translation>第3页 共3页</translation>
    </message>
    <message>
        <source>Configuration for </source>
        <translation>配置清单</translation>
    </message>
    <message>
        <source>Configuration description</source>
        <translation>配置描述</translation>
    </message>
    <message>
        <source>Filename -</source>
        <comment>first page</comment>
        <translation>文件—</translation>
    </message>
    <message>
        <source>Filename -</source>
        <comment>second and third page</comment>
        <translation>文件 —</translation>
    </message>
    <message>
        <source>Printed on</source>
        <translation>打印时间：</translation>
    </message>
    <message>
        <source>Module settings</source>
        <translation>模块设置</translation>
    </message>
    <message>
        <source>Module Type</source>
        <translation>模块类型</translation>
    </message>
    <message>
        <source>Module Addr</source>
        <translation>模块地址</translation>
    </message>
    <message>
        <source>Miscellaneous settings</source>
        <translation>杂项设置</translation>
    </message>
    <message>
        <source>Generator fitted </source>
        <translation>发电机选择</translation>
    </message>
    <message>
        <source>      poles </source>
        <translation>      极数 </translation>
    </message>
    <message>
        <source>Magnetic pickup fitted</source>
        <translation>磁电传感器选择</translation>
    </message>
    <message>
        <source>      flywheel teeth </source>
        <translation>      飞轮齿数 </translation>
    </message>
    <message>
        <source>MAINS AC System</source>
        <translation>市电交流制式</translation>
    </message>
    <message>
        <source>GENS AC System</source>
        <translation>发电交流制式</translation>
    </message>
    <message>
        <source>VT Ratio</source>
        <translation>电压互感器变比</translation>
    </message>
    <message>
        <source>Number of start attempts</source>
        <translation>起动次数</translation>
    </message>
    <message>
        <source>Enable fast loading feature</source>
        <translation>快速起动模式选择</translation>
    </message>
    <message>
        <source>Nighttime Not Start</source>
        <translation>夜间不起动</translation>
    </message>
    <message>
        <source>Keep on time</source>
        <translation>持续时间</translation>
    </message>
    <message>
        <source>Beginning time(h:m)</source>
        <translation>开始时间(时:分)</translation>
    </message>
    <message>
        <source>Input settings</source>
        <translation>输入设置</translation>
    </message>
    <message>
        <source>Low oil pressure input1 type</source>
        <translation>低油压输入1类型</translation>
    </message>
    <message>
        <source>High coolant temp input1 type</source>
        <translation>机房温度输入类型</translation>
    </message>
    <message>
        <source>Fuel level input type</source>
        <translation>燃油液位输入类型</translation>
    </message>
    <message>
        <source>Low oil pressure input2 type</source>
        <translation>低油压输入2类型</translation>
    </message>
    <message>
        <source>High environment temp input type</source>
        <translation>发动机温度输入2类型</translation>
    </message>
    <message>
        <source>Trip</source>
        <translation>跳闸</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>(Bar/PSI/KPa)</source>
        <translation>(Bar/PSI/KPa)</translation>
    </message>
    <message>
        <source>Low oil pressure input1 pre-alarm</source>
        <translation>低油压1警告阈值</translation>
    </message>
    <message>
        <source>Low oil pressure input1 shutdown</source>
        <translation>低油压1停机阈值</translation>
    </message>
    <message>
        <source>High coolant temp input1 pre-alarm</source>
        <translation>高温度警告阈值</translation>
    </message>
    <message>
        <source>High coolant temp input1 shutdown</source>
        <translation>高温度停机阈值</translation>
    </message>
    <message>
        <source>Fuel pump control</source>
        <translation>燃油泵控制</translation>
    </message>
    <message>
        <source>Fuel level alarm</source>
        <translation>燃油液位警告阈值</translation>
    </message>
    <message>
        <source>Low oil pressure input2 pre-alarm</source>
        <translation>低油压警告2阈值</translation>
    </message>
    <message>
        <source>Low oil pressure input2 shutdown</source>
        <translation>低油压停机2阈值</translation>
    </message>
    <message>
        <source>High environment temp input </source>
        <translation>机房温度高</translation>
    </message>
    <message>
        <source>High environment temp pre-alarm</source>
        <translation>机房温度高警告</translation>
    </message>
    <message>
        <source>Digital Inputs</source>
        <translation>数字输入</translation>
    </message>
    <message>
        <source>Pile Volt Inputs</source>
        <translation>电池组电压输入</translation>
    </message>
    <message>
        <source>Over Volt</source>
        <translation>过压</translation>
    </message>
    <message>
        <source>under Volt</source>
        <translation>欠压</translation>
    </message>
    <message>
        <source>Output settings</source>
        <translation>输出设置</translation>
    </message>
    <message>
        <source>Module relays</source>
        <translation>模块继电器</translation>
    </message>
    <message>
        <source>LED settings</source>
        <translation>LED设置</translation>
    </message>
    <message>
        <source>Timer settings</source>
        <translation>定时器设置</translation>
    </message>
    <message>
        <source>Starting timers</source>
        <translation>起动定时器</translation>
    </message>
    <message>
        <source>Load / stopping timers</source>
        <translation>带载/停机延时</translation>
    </message>
    <message>
        <source>Mains settings</source>
        <translation>市电设置</translation>
    </message>
    <message>
        <source>Disabled mains failure detection!</source>
        <translation>市电失败侦测无效</translation>
    </message>
    <message>
        <source>Under volts trip</source>
        <translation>欠压跳闸阈值</translation>
    </message>
    <message>
        <source>Over volts trip</source>
        <translation>过压跳闸阈值</translation>
    </message>
    <message>
        <source>Under frequency trip</source>
        <translation>欠频跳闸阈值</translation>
    </message>
    <message>
        <source>Under frequency trip</source>
        <comment>second row: over frequency</comment>
        <translation>过频跳闸阈值</translation>
    </message>
    <message>
        <source>Can&apos;t lack the B# and C#</source>
        <translation>B、C相不能缺相</translation>
    </message>
    <message>
        <source>Can lack a(B# or C#)</source>
        <translation>B、C相可以缺一相</translation>
    </message>
    <message>
        <source>Can lack two (B# and C#)</source>
        <translation>B、C相可以缺两相</translation>
    </message>
    <message>
        <source>Can lack a(A# or B# or C#)</source>
        <translation>A、B、C相可以缺一相</translation>
    </message>
    <message>
        <source>Can lack two(A# or B# or C#)</source>
        <translation>A、B、C相可以缺两相</translation>
    </message>
    <message>
        <source>Mains Have the electricity rule</source>
        <translation>市电有电规则</translation>
    </message>
    <message>
        <source>Generator settings</source>
        <translation>发电机设置</translation>
    </message>
    <message>
        <source>Voltage and frequency settings</source>
        <translation>电压和频率设置</translation>
    </message>
    <message>
        <source>Pre-alarm/Trip</source>
        <translation>警告/停机</translation>
    </message>
    <message>
        <source>Under volts shutdown</source>
        <translation>欠压停机阈值</translation>
    </message>
    <message>
        <source>Under volts pre_alarm</source>
        <translation>欠压警告阈值</translation>
    </message>
    <message>
        <source>Over volts pre_alarm</source>
        <translation>过压警告阈值</translation>
    </message>
    <message>
        <source>Over volts shtudown</source>
        <translation>过压停机阈值</translation>
    </message>
    <message>
        <source>Under frequency shtudown</source>
        <translation>欠频停机阈值</translation>
    </message>
    <message>
        <source>Under frequency pre_alarm</source>
        <translation>欠频警告阈值</translation>
    </message>
    <message>
        <source>Over frequency pre_alarm</source>
        <translation>过频警告阈值</translation>
    </message>
    <message>
        <source>Over frequency shutdown</source>
        <translation>过频停机阈值</translation>
    </message>
    <message>
        <source>Loading voltage</source>
        <translation>带载电压</translation>
    </message>
    <message>
        <source>Loading frequency</source>
        <translation>带载频率</translation>
    </message>
    <message>
        <source>Current settings</source>
        <translation>电流设置</translation>
    </message>
    <message>
        <source>Generator CT primary</source>
        <translation>发电机CT 初级电流</translation>
    </message>
    <message>
        <source>Generator full load rating</source>
        <translation>发电机额定负载电流</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>延时倍率</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>动作</translation>
    </message>
    <message>
        <source>Delayed overcurrent</source>
        <translation>延时过载电流</translation>
    </message>
    <message>
        <source>under Current</source>
        <translation>欠流</translation>
    </message>
    <message>
        <source>Engine settings</source>
        <translation>发动机设置</translation>
    </message>
    <message>
        <source>Crank disconnect</source>
        <translation>起动马达分离</translation>
    </message>
    <message>
        <source>Crank disconnect on generator frequency</source>
        <translation>起动马达分离时发电机频率</translation>
    </message>
    <message>
        <source>Crank disconnect on magnetic pickup</source>
        <translation>起动马达分离时发电机转速</translation>
    </message>
    <message>
        <source>Crank disconnect on oil pressure</source>
        <translation>起动马达分离时发电机油压</translation>
    </message>
    <message>
        <source>Check oil pressure prior to starting</source>
        <translation>起动油压检测选择</translation>
    </message>
    <message>
        <source>Speed settings</source>
        <translation>速度设置</translation>
    </message>
    <message>
        <source>Ple-alarm/Trip</source>
        <translation>警告/停机</translation>
    </message>
    <message>
        <source>Under speed shutdown</source>
        <translation>欠速停机阈值</translation>
    </message>
    <message>
        <source>Under speed Pre-alarm</source>
        <translation>欠速警告阈值</translation>
    </message>
    <message>
        <source>Over speed pre-alarm</source>
        <translation>超速警告阈值</translation>
    </message>
    <message>
        <source>Over speed shutdown</source>
        <translation>超速停机阈值</translation>
    </message>
    <message>
        <source>Over speed overshoot</source>
        <translation>超速过冲</translation>
    </message>
    <message>
        <source>Loss of magnetic pickup speed signal</source>
        <translation>磁头信号丢失</translation>
    </message>
    <message>
        <source>Plant battery settings</source>
        <translation>蓄电池设置</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Under volts warning</source>
        <translation>欠压警告阈值</translation>
    </message>
    <message>
        <source>Over volts warning</source>
        <translation>过压警告阈值</translation>
    </message>
    <message>
        <source>Charge alternator warning</source>
        <translation>充电机警告阈值</translation>
    </message>
    <message>
        <source>Exercise scheduler settings</source>
        <translation>调度程序设置</translation>
    </message>
    <message>
        <source>Enable exercise scheduler</source>
        <translation>激活调度程序</translation>
    </message>
    <message>
        <source>Scheduled runs are ON-LINE</source>
        <translation>预定运行时带载</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>星期</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开机</translation>
    </message>
    <message>
        <source>Run rime</source>
        <translation>运行时间</translation>
    </message>
    <message>
        <source>SMS Settings</source>
        <translation>短信设置</translation>
    </message>
    <message>
        <source>SMS Enabled</source>
        <translation>短信使能</translation>
    </message>
    <message>
        <source>Telephone number</source>
        <translation>电话号码</translation>
    </message>
    <message>
        <source>Start Settings</source>
        <translation>起动条件设置</translation>
    </message>
    <message>
        <source>Start condition</source>
        <translation>起动条件</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>禁止</translation>
    </message>
    <message>
        <source>Warn</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>停机</translation>
    </message>
    <message>
        <source>Maintain</source>
        <translation>维护</translation>
    </message>
</context>
<context>
    <name>InsertCard</name>
    <message>
        <source>The font size of the insert file (characters %1 to %2) is %3 points; a card holds %4 to %5 points. Nothing was loaded.</source>
        <translation>插入文件的字体大小（第 %1 至 %2 个字符）为 %3 磅；卡片可容纳 %4 至 %5 磅。未载入任何内容。</translation>
    </message>
</context>
<context>
    <name>PageRenderer</name>
    <message>
        <source>The PDF could not be drawn.</source>
        <translation>PDF文件无法生成。</translation>
    </message>
    <message>
        <source>The text of the PDF could not be made searchable: %1</source>
        <translation>PDF文件的文字无法设为可搜索：%1</translation>
    </message>
</context>
<context>
    <name>PrintChoiceDialog</name>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>打印...</translation>
    </message>
    <message>
        <source>Print preview...</source>
        <translation>打印预览...</translation>
    </message>
    <message>
        <source>Export PDF...</source>
        <translation>导出PDF...</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF文件 (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF could not be written: %1</source>
        <translation>PDF文件无法写入：%1</translation>
    </message>
    <message>
        <source>No printer is installed. Export PDF... keeps the pages as a file to print elsewhere.</source>
        <translation>未安装打印机。可用“导出PDF...”将页面保存为文件，在别处打印。</translation>
    </message>
    <message>
        <source>No printer is installed</source>
        <translation>未安装打印机</translation>
    </message>
</context>
<context>
    <name>TextInsertDialog</name>
    <message>
        <source>Config Files (*.ert)</source>
        <translation>标签文件 (*.ert)</translation>
    </message>
    <message>
        <source>Insert card creator</source>
        <translation>插入标签编辑器</translation>
    </message>
    <message>
        <source>Insert type</source>
        <translation>模块类型</translation>
    </message>
    <message>
        <source>VRN4750A Module</source>
        <translation>VRN4750A 模块</translation>
    </message>
    <message>
        <source>File loaded</source>
        <translation>加载文件</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Load Insert</source>
        <translation>载入标签</translation>
    </message>
    <message>
        <source>Save Insert</source>
        <translation>保存标签</translation>
    </message>
    <message>
        <source>Print Insert</source>
        <translation> 打印标签</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>print the number</source>
        <translation>打印份数</translation>
    </message>
    <message>
        <source>Insert Manager</source>
        <translation> 标签管理 </translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>Back Color</source>
        <translation>背景颜色</translation>
    </message>
    <message>
        <source>       Default       font and colours</source>
        <translation>默认字体和颜色</translation>
    </message>
    <message>
        <source>Text Insert</source>
        <translation> LED标签 </translation>
    </message>
    <message>
        <source>Logo Insert</source>
        <translation> 徽标标签 </translation>
    </message>
    <message>
        <source>A legend outlined in red does not fit its card at this font size and is cut at the edges when printed.</source>
        <translation>红框标出的标签文字在此字号下超出标签卡，打印时边缘会被裁掉。</translation>
    </message>
    <message>
        <source>This legend does not fit its card at this font size: it is cut at the edges when printed.</source>
        <translation>此标签文字在此字号下超出标签卡：打印时边缘会被裁掉。</translation>
    </message>
</context>
<context>
    <name>LedPage</name>
    <message>
        <source>Text insert card creator</source>
        <translation>标签设置</translation>
    </message>
</context>
</TS>
